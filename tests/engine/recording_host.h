/*
 * Stands in for the engine's user interface in tests. Every message, question and sent or received
 * text the engine hands over is appended to a public vector, and questions are answered from a
 * queue. Pump and CancelKeyDown let a test act, or press cancel, from inside the engine's own
 * waits. Tests read and reset these members directly between steps.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_host.h"

namespace fptest {

// Records what the engine shows and answers its questions from a script (default: no).
class RecordingHost : public fp::EngineHost {
public:
    struct Message {
        fp::MessageKind kind;
        std::string text;
    };

    void ShowMessage(fp::MessageKind kind, const std::string& text, const std::string&) override {
        messages.push_back({kind, text});
    }
    // Answers are used front first; once the queue is empty, every question gets false.
    bool AskYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        if (answers.empty()) return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool HasSentView() const override { return true; }
    void ShowSent(const std::string& printable) override { sent.push_back(printable); }
    bool HasReceivedView() const override { return true; }
    void ShowReceived(const std::string& printable) override { received.push_back(printable); }
    void PortOpened(const std::string& name, bool, bool) override { opened.push_back(name); }
    void AddSentLogLine(const std::string& printable) override { sentLog.push_back(printable); }
    bool TimeViewVisible() const override { return timeView; }
    void Pump() override {
        ++pumps;
        if (onPump) onPump();
    }
    // At -1 the key is never down; otherwise it stays down from that pump count on. With a limit
    // of 13 it reads false on pumps 10 to 12 and true from 13.
    bool CancelKeyDown() override { return cancelAfterPumps >= 0 && pumps >= cancelAfterPumps; }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const Message& m : messages) texts.push_back(m.text);
        return texts;
    }
    // opened, sentLog, answers and the pump counters survive Clear, so a scripted cancel or a
    // queued answer outlives it.
    void Clear() {
        messages.clear();
        sent.clear();
        received.clear();
        questions.clear();
    }

    std::vector<Message> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    std::vector<std::string> sent;
    std::vector<std::string> received;
    std::vector<std::string> opened;
    std::vector<std::string> sentLog;
    bool timeView = false;
    int pumps = 0;
    int cancelAfterPumps = -1;     // the cancel key goes down once this many pumps have passed
    std::function<void()> onPump;  // runs inside the engine's wait
};

}  // namespace fptest
