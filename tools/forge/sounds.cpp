// Zvuk/: the fight sounds, synthesised as 16-bit mono PCM at 22050 Hz.
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "forge.h"
#include "dice.h"

namespace forge {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

QByteArray wavFile(const std::vector<double>& samples) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wav;
    auto put32 = [&](quint32 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    put32(36 + dataBytes);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(dataBytes);
    for (double s : samples) put16(quint16(qint16(std::lround(std::clamp(s, -1.0, 1.0) * 32000))));
    return wav;
}

// Renders seconds of sound from a function of the time and the noise of a fixed-seed generator.
std::vector<double> render(double seconds, std::uint32_t seed, const std::function<double(double, double)>& at) {
    Dice dice(seed);
    std::vector<double> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = at(double(i) / kRate, dice.real(-1, 1));
    const std::size_t fade = kRate / 100;  // the last 10 ms fade out, so no sound ends in a click
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= double(i) / fade;
    return samples;
}

// A weapon hit: the crack of metal and a dull thump under it.
std::vector<double> weaponHit() {
    double low = 0;
    return render(0.32, 101, [&](double t, double noise) {
        low += 0.35 * (noise - low);  // softened noise for the body of the blow
        const double crack = noise * std::exp(-t * 40);
        const double thump = std::sin(2 * kPi * (95 - 60 * t) * t) * std::exp(-t * 12);
        const double ring = std::sin(2 * kPi * 1870 * t) * 0.25 * std::exp(-t * 18);
        return 0.32 * crack + 0.36 * thump + 0.32 * low * std::exp(-t * 20) + 0.64 * ring;
    });
}

// A magic hit: a rising shimmer of a few detuned tones that fades out.
std::vector<double> magicHit() {
    return render(0.55, 202, [](double t, double noise) {
        const double rise = 420 + 900 * t;
        double chord = 0;
        for (double ratio : {1.0, 1.5, 2.01, 3.02}) chord += std::sin(2 * kPi * rise * ratio * t) / ratio;
        const double attack = std::min(1.0, t / 0.03), decay = std::exp(-t * 5.5);
        const double sparkle = noise * 0.12 * (1 + std::sin(2 * kPi * 30 * t));
        return 0.4 * attack * decay * (chord * (0.8 + 0.2 * std::sin(2 * kPi * 9 * t)) + sparkle);
    });
}

// A miss: the whoosh of a blade through air, noise swelling and dying with a falling pitch.
std::vector<double> miss() {
    double band = 0, smooth = 0;
    return render(0.36, 303, [&](double t, double noise) {
        const double bright = 0.25 - 0.45 * t;  // the filter closes as the blade passes
        smooth += std::max(0.04, bright) * (noise - smooth);
        band += 0.5 * (smooth - band);
        const double swell = std::sin(kPi * t / 0.36);
        return 1.6 * (smooth - band) * swell * swell + 0.6 * smooth * swell * swell;
    });
}

}  // namespace

void forgeSounds(const QString& zvukDir) {
    const std::pair<const char*, std::vector<double>> sounds[] = {
        {"zasah.wav", weaponHit()}, {"magie.wav", magicHit()}, {"mimo.wav", miss()}};
    for (const auto& [name, samples] : sounds) {
        QFile out(zvukDir + "/" + name);
        const QByteArray bytes = wavFile(samples);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) fail("cannot write " + out.fileName());
    }
}

}  // namespace forge
