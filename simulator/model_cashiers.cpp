// The cashiers: the printer's list of cashiers with their passwords, who is logged in at
// which till, and the reads of both. Names and passwords are kept as received, so a password
// matches only the bytes it was given with.

#include <algorithm>

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr std::size_t kMaxCashiers = 16;
constexpr std::size_t kMaxName = 32;
constexpr std::size_t kMaxPassword = 16;

enum Action {
    Login = 0,
    Status = 1,
    Add = 2,
    Remove = 3,
    Clear = 4,
    ChangePassword = 5,
    PasswordLogin = 6,
    List = 7
};

std::string CheckedName(std::string name) {
    if (name.empty() || name.size() > kMaxName) throw Refusal{err::BadCashierName};
    return name;
}

std::string CheckedPassword(std::string password) {
    if (password.size() > kMaxPassword) throw Refusal{err::BadParameter};
    return password;
}

Cashier* Find(PrinterState& state, std::string_view name) {
    auto found = std::find_if(state.cashiers.begin(), state.cashiers.end(),
                              [name](const Cashier& c) { return c.name == name; });
    return found == state.cashiers.end() ? nullptr : &*found;
}

void PrintNote(PrinterState& state, std::string_view title, const std::vector<std::string>& lines) {
    BeginPrintout(state, title);
    for (const auto& line : lines) Print(state, line);
    EndPrintout(state);
}

// "#p" cashier CR till CR, or "6#p" with the password CR after them.
Outcome LogIn(PrinterState& state, const Command& cmd, bool withPassword) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string name = CheckedName(reader.Text());
    std::string desk = reader.Text();
    if (desk.empty() || desk.size() > kMaxName) throw Refusal{err::BadCashDesk};
    const Cashier* listed = Find(state, name);
    if (withPassword) {
        std::string password = reader.Text();
        if (!listed || listed->password != password) throw Refusal{err::LoginFailed};
    } else if (listed && !listed->password.empty()) {
        throw Refusal{err::LoginFailed};
    }
    state.cashierLoggedIn = true;
    state.loggedCashier = name;
    state.loggedCashDesk = desk;
    PrintNote(state, "ZALOGOWANIE KASJERA",
              {"Kasjer " + Shown(state, name), "Kasa " + Shown(state, desk)});
    return {};
}

// "#q" cashier CR till CR: only the cashier logged in at that till.
Outcome LogOut(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    std::string desk = reader.Text();
    if (!state.cashierLoggedIn) throw Refusal{err::LoginRequired};
    if (name != state.loggedCashier) throw Refusal{err::BadCashierName};
    if (desk != state.loggedCashDesk) throw Refusal{err::BadCashDesk};
    state.cashierLoggedIn = false;
    PrintNote(state, "WYLOGOWANIE KASJERA",
              {"Kasjer " + Shown(state, name), "Kasa " + Shown(state, desk)});
    return {};
}

// "1#p": answered "1#P" cashier CR till CR state "/".
Outcome ReadStatus(PrinterState& state) {
    const bool in = state.cashierLoggedIn;
    return Answer("1#P" + (in ? state.loggedCashier : std::string()) + "\r" +
                      (in ? state.loggedCashDesk : std::string()) + "\r" + (in ? "1" : "0") + "/",
                  true);
}

// "2#p" cashier CR password CR.
Outcome AddCashier(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string name = CheckedName(reader.Text());
    std::string password = CheckedPassword(reader.Text());
    // A name already on the list is not a valid new cashier's name.
    if (Find(state, name)) throw Refusal{err::BadCashierName};
    if (state.cashiers.size() >= kMaxCashiers) throw Refusal{err::MemoryFull};
    int number = 1;
    for (const Cashier& c : state.cashiers) number = std::max(number, c.number + 1);
    state.cashiers.push_back({name, std::move(password), number});
    PrintNote(state, "DODANIE KASJERA",
              {"Kasjer " + Shown(state, name), "Numer " + std::to_string(number)});
    return {};
}

// "3#p" cashier CR; a cashier removed is logged out.
Outcome RemoveCashier(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    auto found = std::find_if(state.cashiers.begin(), state.cashiers.end(),
                              [&name](const Cashier& c) { return c.name == name; });
    if (found == state.cashiers.end()) throw Refusal{err::BadCashierNumber};
    state.cashiers.erase(found);
    if (state.cashierLoggedIn && state.loggedCashier == name) state.cashierLoggedIn = false;
    PrintNote(state, "USUNIĘCIE KASJERA", {"Kasjer " + Shown(state, name)});
    return {};
}

// "4#p": the list emptied.
Outcome ClearCashiers(PrinterState& state) {
    Require(state, Need::Idle);
    state.cashiers.clear();
    state.cashierListRead = 0;
    PrintNote(state, "WYZEROWANIE LISTY KASJERÓW", {});
    return {};
}

// "5#p" old CR new CR: the password of the cashier logged in.
Outcome ChangeCashierPassword(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string oldPassword = reader.Text();
    std::string newPassword = CheckedPassword(reader.Text());
    if (!state.cashierLoggedIn) throw Refusal{err::LoginRequired};
    Cashier* cashier = Find(state, state.loggedCashier);
    if (!cashier) throw Refusal{err::BadCashierNumber};
    if (cashier->password != oldPassword) throw Refusal{err::LoginFailed};
    cashier->password = std::move(newPassword);
    return {};
}

// "7;0#p" the first cashier of the list, "7;1#p" the next: "7#P" name CR number "/"
// available "/", and an empty name after the last.
Outcome ReadList(PrinterState& state, const Command& cmd) {
    const long which = ParamOr(cmd, 1, 0);
    if (which != 0 && which != 1) throw Refusal{err::BadParameter};
    if (which == 0) state.cashierListRead = 0;
    std::string entry = "\r0/0/";
    if (state.cashierListRead < state.cashiers.size()) {
        const Cashier& c = state.cashiers[state.cashierListRead++];
        entry = c.name + "\r" + std::to_string(c.number) + "/1/";
    }
    return Answer("7#P" + entry, true);
}

Outcome Cashiers(PrinterState& state, const Command& cmd) {
    const long action = cmd.params.empty() ? long{Login} : ParamOr(cmd, 0, -1);
    switch (action) {
        case Login: return LogIn(state, cmd, false);
        case Status: return ReadStatus(state);
        case Add: return AddCashier(state, cmd);
        case Remove: return RemoveCashier(state, cmd);
        case Clear: return ClearCashiers(state);
        case ChangePassword: return ChangeCashierPassword(state, cmd);
        case PasswordLogin: return LogIn(state, cmd, true);
        case List: return ReadList(state, cmd);
        default: throw Refusal{err::BadParameter};
    }
}

}  // namespace

void RegisterCashiers(PrinterModel& model) {
    model.Register("#p", Cashiers);
    model.Register("#q", LogOut);
}

}  // namespace fpsim
