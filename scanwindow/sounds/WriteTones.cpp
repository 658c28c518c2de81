// Writes the scan window's three result sounds as 16-bit mono PCM WAV files
// into the folder given: ok.wav (a short rising double chirp), warning.wav
// (two mid beeps) and refused.wav (a long low buzz that is heard over a
// truck's engine). Run at build time; the files are embedded as resources.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

struct Tone
{
    double hz;
    double seconds;
    bool square; ///< a square wave carries further than a sine in noise
};

void append(std::vector<std::int16_t>& samples, const Tone& tone)
{
    const int n = int(tone.seconds * rate);
    const int fade = rate / 200; // 5 ms each end, so the speaker does not click
    for (int i = 0; i < n; ++i) {
        double v = std::sin(2 * pi * tone.hz * i / rate);
        if (tone.square)
            v = v >= 0 ? 0.6 : -0.6;
        const double envelope = std::min({1.0, double(i) / fade, double(n - i) / fade});
        samples.push_back(std::int16_t(v * envelope * 0.8 * 32767));
    }
}

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xff));
}

bool write(const std::string& path, const std::vector<Tone>& tones)
{
    std::vector<std::int16_t> samples;
    for (const Tone& t : tones)
        append(samples, t);
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data, 4);
    for (std::int16_t s : samples)
        put(out, std::uint16_t(s), 2);
    out.close();
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok =
        write(folder + "/ok.wav", {{1320, 0.07, false}, {0, 0.02, false}, {1760, 0.09, false}}) &&
        write(folder + "/warning.wav", {{660, 0.12, true}, {0, 0.08, false}, {660, 0.12, true}}) &&
        write(folder + "/refused.wav", {{196, 0.45, true}});
    if (!ok)
        std::fprintf(stderr, "cannot write the sounds into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
