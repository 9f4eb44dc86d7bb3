/*
 * Checks how texts become numbers and numbers become texts. Val reads whatever number starts a
 * text, while CInt, CLng, CSng and CDbl refuse a text that is not wholly a number and raise an
 * overflow outside their range. CInt and CLng round halves to the even neighbour. singleText and
 * numText write the shortest form within seven or fifteen significant digits. The last test runs
 * under CommaLocale to show that neither the formatting nor Val and CSng follow a C library locale
 * with a decimal comma.
 */
#include "platform/numbers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "platform_fixtures.h"

namespace {

// The C library's numbers in a locale with a decimal comma, as on a Czech desktop (Qt's application
// takes the desktop's locale into the C library). Uses the installed Czech locale, or compiles one
// into a temporary folder; restores the C library's numbers on leaving.
class CommaLocale {
public:
    // setlocale with nullptr only queries the current locale. Its result is copied into a
    // std::string because the next setlocale call may overwrite the buffer it points to.
    CommaLocale() : before_(std::setlocale(LC_NUMERIC, nullptr)), path_(qgetenv("LOCPATH")) {
        // When neither the installed locale nor the compiled one can be had, the locale stays as
        // it was, active() returns false and the test skips.
        if (!std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") && dir_.isValid() &&
            QProcess::execute("localedef", {"-i", "cs_CZ", "-f", "UTF-8", dir_.filePath("cs_CZ.UTF-8")}) == 0) {
            qputenv("LOCPATH", dir_.path().toLocal8Bit());
            std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
        }
    }
    // Restores the locale before LOCPATH. An empty path_ means LOCPATH was unset or empty, so it
    // is unset again.
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, before_.c_str());
        if (path_.isEmpty()) qunsetenv("LOCPATH");
        else qputenv("LOCPATH", path_);
    }
    // True only when the C library now writes a comma as its decimal point.
    bool active() const { return std::localeconv()->decimal_point == std::string(","); }

private:
    std::string before_;
    QByteArray path_;
    // Holds the locale compiled by localedef and is deleted with the object, after the destructor
    // body has switched the locale back.
    QTemporaryDir dir_;
};

TEST(Val, TakesTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 480 ", 480}, {"07", 7}, {"abc", 0}, {"", 0}, {"2x", 2}, {"12abc", 12}, {"-1000 ", -1000},
        {"\t 5", 5}, {"+3", 3}, {"- 3", 0}, {"1.5e2x", 150}, {"5.", 5}, {".5", 0.5}, {"1e", 1}, {"1.2.3", 1.2},
    };
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number. "- 3" gives 0 because a sign must touch its digits, "1e" gives 1 and "1.2.3" gives
    // 1.2.
    for (const auto& c : cases) EXPECT_EQ(vb::Val(c.text), c.value) << c.text;
}

TEST(CInt, RoundsHalfToEven) {
    const struct {
        double value;
        qint16 result;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.4999, 1}, {1.6, 2},
        {32767, 32767}, {32766.5, 32766}, {-32768, -32768}, {-32768.5, -32768},
    };
    // 32766.5 lies between 32766 and 32767 and goes to the even 32766. -32768.5 goes to -32768, so
    // it stays in range.
    for (const auto& c : cases) EXPECT_EQ(vb::CInt(c.value), c.result) << c.value;
}

TEST(CInt, OverflowsOutsideSixteenBits) {
    // Rounding comes before the range check: 32767.5 rounds to 32768 and -32768.6 to -32769, and
    // both overflow.
    for (double value : {32767.5, 32768.0, -32769.0, -32768.6, 1e10})
        EXPECT_EQ(errorOf([&] { vb::CInt(value); }), vb::errOverflow) << value;
}

TEST(CInt, TextMustBeANumber) {
    EXPECT_EQ(vb::CInt(QString(" 480 ")), 480);
    EXPECT_EQ(vb::CInt(QString("-1000")), -1000);
    EXPECT_EQ(vb::CInt(QString("2.5")), 2);
    EXPECT_EQ(vb::CInt(QString("1e3")), 1000);
    // Unlike Val, a trailing "abc" or an inner blank is a type mismatch, not a shorter number.
    for (const char* text : {"abc", "", " ", "12abc", "1 2", "2x", "."})
        EXPECT_EQ(errorOf([&] { vb::CInt(QString(text)); }), vb::errTypeMismatch) << text;
    // "40000" is a valid number, so it fails with an overflow and not a type mismatch.
    EXPECT_EQ(errorOf([&] { vb::CInt(QString("40000")); }), vb::errOverflow);
}

TEST(CLng, ThirtyTwoBitsWithTheSameRules) {
    EXPECT_EQ(vb::CLng(2147483647.0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(vb::CLng(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(vb::CLng(40000.5), 40000);
    EXPECT_EQ(vb::CLng(QString(" 500000 ")), 500000);
    EXPECT_EQ(errorOf([] { vb::CLng(2147483648.0); }), vb::errOverflow);
    EXPECT_EQ(errorOf([] { vb::CLng(QString("abc")); }), vb::errTypeMismatch);
}

TEST(CSngCDbl, ConvertNumbersAndRefuseTheRest) {
    EXPECT_EQ(vb::CSng(" 0.5 "), 0.5f);
    EXPECT_EQ(vb::CDbl("-1.25e2"), -125.0);
    // 1e39 is beyond the largest float but within a double, so CSng overflows where CDbl would
    // not.
    EXPECT_EQ(errorOf([] { vb::CSng("1e39"); }), vb::errOverflow);
    EXPECT_EQ(errorOf([] { vb::CDbl("1e999"); }), vb::errOverflow);
    EXPECT_EQ(errorOf([] { vb::CSng("x"); }), vb::errTypeMismatch);
    EXPECT_EQ(errorOf([] { vb::CDbl(""); }), vb::errTypeMismatch);
}

TEST(SingleText, ShortestFormWithSevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {16219752.0f, "1.621975E+07"}, {1e8f, "1E+08"}, {507213.0f, "507213"}, {1234567.0f, "1234567"},
        {0.5f, "0.5"}, {50.0f, "50"}, {-3.25f, "-3.25"}, {0.0f, "0"}, {0.1f, "0.1"}, {123.456f, "123.456"},
        {-16219752.0f, "-1.621975E+07"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
    };
    // 16219752 has eight digits, so it rounds to seven and takes the exponent form 1.621975E+07.
    // 1234567 fits seven digits and stays plain. 0.00001 switches to 1E-05 while 0.0001 does not.
    for (const auto& c : cases) EXPECT_EQ(vb::singleText(c.value), c.text) << c.text;
}

TEST(NumText, WholeNumbersWithoutFraction) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {4.0, "4"}, {0.25, "0.25"}, {-1000.0, "-1000"}, {0.1, "0.1"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"}, {2.0 / 3.0, "0.666666666666667"},
    };
    // The 15-digit 123456789012345 stays plain, while 1e15 needs 16 digits and takes an exponent.
    // 2/3 is cut to 15 significant digits.
    for (const auto& c : cases) EXPECT_EQ(vb::numText(c.value), c.text) << c.text;
}

// The mana and the score file keep their decimal point on a desktop that writes a decimal comma.
TEST(NumberTexts, KeepTheirPointWhateverTheDesktopsLocale) {
    const CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma (cs_CZ) can be had here";
    EXPECT_EQ(vb::singleText(16219752.0f), "1.621975E+07");
    EXPECT_EQ(vb::singleText(-3.25f), "-3.25");
    EXPECT_EQ(vb::singleText(0.00001f), "1E-05");
    EXPECT_EQ(vb::numText(2.0 / 3.0), "0.666666666666667");
    // Under the comma locale a parse that followed it would stop at the point and give 2.
    EXPECT_EQ(vb::Val("2.5"), 2.5);
    EXPECT_EQ(vb::CSng("-3.25"), -3.25f);
}

}  // namespace
