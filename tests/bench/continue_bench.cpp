// varhelin-continue-bench: 400 continue round trips in one headless session (the menu, the saved
// hero continued into world 1, the in-game menu's "Do menu", the menu again), played through the
// screens' controls as a player does. Prints the CPU time per trip of trips 1-50 and of trips
// 351-400 and their ratio: a session whose trips cost the same at any length stays near 1.
// Prints figures; it is no test and asserts nothing. `varhelin-continue-bench N` plays N trips
// (at least 100).
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "support/drive.h"
#include "support/wizard_hero.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <class F>
F* shown(const char* name) {
    vb::Form* form = vb::Runtime::instance().loadedScreen(name);
    return form && form->Visible() ? static_cast<F*>(form) : nullptr;
}

// One trip from the menu back to the menu; false when a screen the player needs is not there.
bool trip(vb::HeadlessSession& session) {
    Form2* menu = shown<Form2>("Form2");
    if (!menu || !menu->LoadHry.playerPick("Hrdina")) return false;
    menu->lblPokracovat.playerClickSequence();
    session.advance(1100);  // the adventure screen restores itself after a second
    Form1* world = shown<Form1>("Form1");
    if (!world || !world->TakesInput()) return false;
    world->UkazMenu.playerClickSequence();
    world->lblDoMenu.playerClickSequence();
    session.advance(500);
    return shown<Form2>("Form2") != nullptr;
}

// The CPU per trip of trips first..last (1-based): the mean, and the median, which one trip that
// the machine's other work slowed does not move.
struct PerTrip {
    double mean, median;
};
PerTrip perTrip(const std::vector<double>& seconds, int first, int last) {
    std::vector<double> part(seconds.begin() + first - 1, seconds.begin() + last);
    double sum = 0;
    for (double s : part) sum += s;
    std::nth_element(part.begin(), part.begin() + part.size() / 2, part.end());
    return {sum / part.size(), part[part.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerScreens();
    const int trips = argc > 1 ? std::max(100, std::atoi(argv[1])) : 400;
    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/game";
    linkBuiltGame(folder);
    vb::HeadlessSession session(folder, tmp.path() + "/config");
    saveWizardHero("Svet1");
    vb::Runtime::instance().dispatch([] { vb::form<Form7>().Show(); });
    session.advance(4100);  // the splash screen opens the menu

    std::vector<double> seconds;
    for (int n = 1; n <= trips; ++n) {
        const double start = cpuSeconds();
        if (!trip(session)) {
            std::printf("trip %d: the game did not come back to the menu\n", n);
            return 1;
        }
        seconds.push_back(cpuSeconds() - start);
    }
    const PerTrip early = perTrip(seconds, 1, 50), late = perTrip(seconds, trips - 49, trips);
    for (const auto& [first, figures] : {std::pair{1, early}, std::pair{trips - 49, late}})
        std::printf("trips %4d-%-4d %8.2f ms CPU per trip (median %.2f ms)\n", first, first + 49,
                    figures.mean * 1000, figures.median * 1000);
    std::printf("ratio late / early: %.2f (medians %.2f)\n", late.mean / early.mean, late.median / early.median);
    double total = 0;
    for (double s : seconds) total += s;
    std::printf("all %d trips: %.2f s CPU\n", trips, total);
    return 0;
}
