// Writes the spoken calls of the eight voices and the illegal-card sound into a DANE folder.
// Usage: zarna_voicegen <espeak-ng program> <DANE folder>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

#include "platform/file_io.h"
#include "tools/assetgen/sound_shaping.h"
#include "tools/assetgen/voice_calls.h"
#include "tools/assetgen/wave_file.h"

extern char** environ;

namespace zarna {
namespace {

namespace fs = std::filesystem;

struct Job {
    std::vector<std::string> args;
    fs::path output;
};

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

pid_t Spawn(const Job& job) {
    std::vector<char*> argv;
    for (const std::string& a : job.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// espeak-ng leaves long quiet edges and varying loudness: trim, level and soften each call.
bool ShapeCall(const fs::path& path) {
    const std::string bytes = ReadWholeFile(path).value_or("");
    WaveDecodeResult decoded = DecodeWave({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!decoded.error.empty()) {
        std::cerr << path << ": " << decoded.error << "\n";
        return false;
    }
    MonoSound& sound = decoded.sound;
    TrimSilence(sound, 0.01, 30);
    if (sound.samples.empty()) {
        std::cerr << path << ": espeak-ng produced silence\n";
        return false;
    }
    NormalizePeak(sound, 0.85);
    FadeEdges(sound, 8);
    return WriteFile(path, EncodeWave(sound));
}

// Runs the jobs, a few at a time; true when every one exited 0 and its call could be shaped.
bool RunAll(const std::vector<Job>& jobs) {
    const size_t slots = std::max(2u, std::thread::hardware_concurrency());
    std::map<pid_t, const Job*> running;
    size_t next = 0;
    bool ok = true;
    while (next < jobs.size() || !running.empty()) {
        while (ok && next < jobs.size() && running.size() < slots) {
            const pid_t pid = Spawn(jobs[next]);
            if (pid < 0) {
                std::cerr << "cannot start " << jobs[next].args[0] << "\n";
                ok = false;
                break;
            }
            running[pid] = &jobs[next++];
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) return false;
        const auto it = running.find(done);
        if (it == running.end()) continue;
        const Job& job = *it->second;
        running.erase(it);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "espeak-ng failed for " << job.output << "\n";
            ok = false;
        } else if (!ShapeCall(job.output)) {
            ok = false;
        }
    }
    return ok;
}

int Run(const std::string& espeak, const fs::path& dane) {
    const fs::path sounds = dane / "Dzwieki";
    std::vector<Job> jobs;
    for (const VoiceStyle& voice : Voices()) {
        const fs::path folder = sounds / std::to_string(voice.number);
        fs::create_directories(folder);
        for (const SpokenCall& call : AuctionCalls()) {
            const fs::path output = folder / (call.fileName + ".wav");
            jobs.push_back({{espeak, "-v", "pl+" + voice.variant, "-p", std::to_string(voice.pitch), "-s",
                             std::to_string(voice.wordsPerMinute), "-w", output.string(), call.words},
                            output});
        }
    }
    if (!RunAll(jobs)) return 1;
    if (!WriteFile(sounds / "zlakarta.wav", EncodeWave(IllegalCardSound(22050)))) {
        std::cerr << "cannot write " << sounds / "zlakarta.wav" << "\n";
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace zarna

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zarna_voicegen <espeak-ng program> <DANE folder>\n";
        return 2;
    }
    return zarna::Run(argv[1], argv[2]);
}
