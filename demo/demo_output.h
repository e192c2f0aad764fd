#pragma once

#include <ostream>
#include <string>

namespace fpdemo {

// The output pane as the handlers see it: each Add is one entry that may span lines
// (CR LF inside); entries stand on lines of their own.
class DemoOutput {
public:
    virtual ~DemoOutput() = default;
    virtual void Add(const std::string& text) = 0;
    virtual void Clear() = 0;
    // Shows what was added so far while the handler goes on.
    virtual void Repaint() {}
};

// The pane kept as text, lines ended by "\n" (the --run form and tests).
class TextOutput : public DemoOutput {
public:
    void Add(const std::string& text) override;
    void Clear() override { text_.clear(); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The pane written out entry by entry as the handler goes on (the --run form).
class StreamOutput : public DemoOutput {
public:
    explicit StreamOutput(std::ostream& out) : out_(out) {}
    void Add(const std::string& text) override;
    void Clear() override {}

private:
    std::ostream& out_;
};

// CR LF and lone CR as "\n".
std::string ToLf(const std::string& text);

}  // namespace fpdemo
