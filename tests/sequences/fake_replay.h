#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/errors.h"
#include "sequences/model/player.h"

namespace fptest {

inline constexpr std::uint8_t kAccepted = 0x64;
inline constexpr std::uint8_t kRefused = 0x60;

struct FakeClock : fp::ReplayClock {
    std::int64_t now = 1000;
    std::int64_t stopAt = -1;  // the user presses Stop at this time
    std::int64_t NowUs() override { return now * 1000; }
    bool Wait(std::int64_t us) override {
        now += std::min<std::int64_t>((us + 999) / 1000, 3);  // waits come back in short slices
        return !Stopped();
    }
    bool Stopped() override { return stopAt >= 0 && now >= stopAt; }
};

// A printer that takes 5 ms per frame and answers ENQ from a script (accepted when empty).
struct FakeEngine : fp::ReplayEngine {
    explicit FakeEngine(FakeClock& clock) : clock(clock) {}
    FakeClock& clock;
    std::vector<std::string> log;
    std::deque<std::uint8_t> enq;
    int mode = 0;
    bool failSends = false;
    bool failRestore = false;  // the link is gone when the user's mode goes back
    int answeredEnqs = -1;     // the printer falls silent after this many ENQs (-1: never)
    bool silent = false;

    void ClearInput() override { log.push_back("clear"); }
    void SendStoredText(const std::string& frame) override {
        if (failSends) throw fp::Error("Komunikacja została przerwana.");
        clock.now += 5;
        log.push_back("send " + frame.substr(2, frame.size() - 4) + " @" +
                      std::to_string(clock.now));
    }
    std::uint8_t QueryEnq() override {
        log.push_back("enq");
        if (answeredEnqs >= 0 && answeredEnqs-- == 0) silent = true;
        if (silent) return 0;
        if (enq.empty()) return kAccepted;
        std::uint8_t b = enq.front();
        enq.pop_front();
        return b;
    }
    Status ReadFullStatus() override {
        log.push_back("23#s");
        return {1022, {"Ostatni błąd = Nierozpoznany rozkaz"}};
    }
    bool Silent() const override { return silent; }
    void UseLink(fp::LinkId link) override {
        log.push_back(link == fp::LinkId::Second ? "pc2" : "main");
    }
    int ErrorHandlingMode() const override { return mode; }
    void SetErrorHandlingMode(int m) override {
        if (failRestore && m != fp::kStatusReadingMode) throw fp::Error("Port zamknięty.");
        mode = m;
        log.push_back("mode " + std::to_string(m));
    }
    std::vector<std::string> Sends() const {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.starts_with("send ")) out.push_back(line.substr(5, line.find(" @") - 5));
        return out;
    }
};

}  // namespace fptest
