// The tasks of an online printer beyond its visible pages: the software update's steps
// ("#FWUPD"), tasks forced before their time ("$DRep", "$DLOG"), the e-receipts' queue
// ("?EPa"), its initial data ("#XD"), printout texts kept by number ("@SPRN") and copies of
// its kept documents by range ("@PR").

#include <algorithm>

#include "core/crc32.h"
#include "core/nip.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/online_hidden.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/protected_memory.h"
#include "simulator/state_rules.h"

namespace fpsim {

std::string LogMoment(const PrinterState& state) {
    const DateTime now = PrinterNow(state);
    return FormatDateTime(now) + ':' + TwoDigits(now.second);
}

namespace {

// The logs keep so many lines; the oldest go first, also from what was sent.
constexpr std::size_t kLogLines = 1000;

template <typename Log>
void Bound(Log& log, std::size_t& sent) {
    if (log.size() <= kLogLines) return;
    log.erase(log.begin());
    if (sent > 0) --sent;
}

}  // namespace

void AddModuleLog(PrinterState& state, std::string_view module, std::string_view text) {
    OnlineHiddenState& h = state.onlineHidden;
    h.moduleLog.push_back({LogMoment(state), std::string(module), std::string(text)});
    Bound(h.moduleLog, h.moduleLogSent);
}

void AddUpgradeLog(PrinterState& state, std::string_view text) {
    OnlineHiddenState& h = state.onlineHidden;
    h.upgradeLog.push_back(LogMoment(state) + ' ' + std::string(text));
    Bound(h.upgradeLog, h.upgradeLogSent);
}

void CheckForUpdate(PrinterState& state) {
    UpdateState& u = state.onlineSettings.update;
    const std::string& offered = state.onlineHidden.offeredVersion;
    u.lastCheck = FormatDateTime(PrinterNow(state));
    u.lastError = 0;
    if (offered.empty() || offered == state.programVersion) {
        u = {0, 0, u.lastCheck, "", "", u.homologation};
        AddUpgradeLog(state, "Sprawdzenie aktualizacji: brak aktualizacji");
        return;
    }
    if (u.status == 0) {
        u.status = 2;  // ready to download, waiting for the user
        u.version = offered;
        u.checksum = fp::Crc32Text(fp::Crc32(offered));
    }
    AddUpgradeLog(state, "Sprawdzenie aktualizacji: dostępna wersja " + offered);
}

namespace {

constexpr long kReadyToDownload = 2;
constexpr long kReadyToInstall = 6;
constexpr long kPrintoutPlaces = 10;

void NoFields(const Command& cmd) {
    if (!cmd.fields.empty()) throw Refusal{err::BadParameterCount};
}

// "#FWUPD" action "/": 0 checks for an update, 1 downloads the one found (and verifies it),
// 2 installs the one downloaded, 3 rejects the one found or downloaded. A step out of turn is
// refused.
Outcome ControlUpdate(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    FieldReader reader(cmd.fields);
    const long action = reader.Integer(err::BadParameter);
    if (!reader.Empty() || !cmd.params.empty()) throw Refusal{err::BadParameterCount};
    UpdateState& u = state.onlineSettings.update;
    switch (action) {
        case 0: CheckForUpdate(state); break;
        case 1:
            if (u.status != kReadyToDownload) throw Refusal{err::NotNowForbidden};
            u.status = kReadyToInstall;
            AddUpgradeLog(state, "Pobrano i zweryfikowano wersję " + u.version);
            break;
        case 2:
            Require(state, Need::Idle);
            if (u.status != kReadyToInstall) throw Refusal{err::NotNowForbidden};
            state.programVersion = u.version;
            AddUpgradeLog(state, "Zainstalowano wersję " + u.version);
            u = {0, 0, u.lastCheck, "", "", u.homologation};
            break;
        case 3:
            if (u.status != kReadyToDownload && u.status != kReadyToInstall)
                throw Refusal{err::NotNowForbidden};
            AddUpgradeLog(state, "Odrzucono aktualizację do wersji " + u.version);
            u = {0, 0, u.lastCheck, "", "", u.homologation};
            break;
        default: throw Refusal{err::BadParameter};
    }
    return {};
}

// The fiscal receipts the e-receipt server has not taken yet.
std::vector<const StoredDocument*> WaitingEReceipts(const PrinterState& state) {
    std::vector<const StoredDocument*> waiting;
    for (const StoredDocument& doc : state.stored.documents)
        if (doc.type == stored_type::Receipt && doc.jpkId > state.onlineHidden.eReceipts.lastJpkId)
            waiting.push_back(&doc);
    return waiting;
}

// Sends what waits; false when nothing did.
bool SendEReceipts(PrinterState& state) {
    const auto waiting = WaitingEReceipts(state);
    EReceiptSending& sent = state.onlineHidden.eReceipts;
    for (const StoredDocument* doc : waiting) {
        ++sent.lastId;
        sent.lastJpkId = doc->jpkId;
        sent.lastTransaction = doc->number;
    }
    AddModuleLog(state, "e-paragony", "Wysłano e-paragony: " + std::to_string(waiting.size()));
    return !waiting.empty();
}

// "{n}?EPa": 1 reads the queue ("$EPa" last sending's id "/" its JPK id "/" its printout
// number "/" the last receipt's JPK id "/" its printout number "/"), 2 sends the receipts that
// wait, 3 sends the last one sent again.
Outcome EReceiptQueue(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    NoFields(cmd);
    const long what = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1) throw Refusal{err::BadParameterCount};
    EReceiptSending& sent = state.onlineHidden.eReceipts;
    if (what == 1) {
        long lastJpk = 0, lastNumber = 0;
        for (const StoredDocument& doc : state.stored.documents) {
            if (doc.type != stored_type::Receipt || doc.jpkId == 0) continue;
            lastJpk = doc.jpkId;
            lastNumber = doc.number;
        }
        return Answer("$EPa" + std::to_string(sent.lastId) + '/' + std::to_string(sent.lastJpkId) +
                          '/' + std::to_string(sent.lastTransaction) + '/' +
                          std::to_string(lastJpk) + '/' + std::to_string(lastNumber) + '/',
                      true);
    }
    if (what == 2) {
        if (WaitingEReceipts(state).empty()) throw Refusal{err::NoData};
        SendEReceipts(state);
        return {};
    }
    if (what == 3) {
        if (sent.lastId == 0) throw Refusal{err::NoData};
        ++sent.lastId;
        AddModuleLog(state, "e-paragony",
                     "Ponownie wysłano e-paragon JPK " + std::to_string(sent.lastJpkId));
        return {};
    }
    throw Refusal{err::BadParameter};
}

// "{n}$DRep": 1 ships the JPK records to the repository, 2 reads the repository's messages,
// 3 checks for an update, 4 sets the clock by the time server, 5 sends the e-receipts.
Outcome ForceRepositoryTask(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    NoFields(cmd);
    const long task = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1) throw Refusal{err::BadParameterCount};
    ProtectedStore& store = state.stored;
    switch (task) {
        case 1: {
            long shipped = 0;
            for (const StoredDocument& doc : store.documents)
                if (doc.jpkId > store.lastShippedJpk) ++shipped;
            store.lastShippedJpk = std::max(store.lastShippedJpk, store.lastJpkId);
            store.lastShipping = store.lastCorrectShipping = FormatDateTime(PrinterNow(state));
            AddModuleLog(state, "repozytorium",
                         "Wysłano rekordy JPK do repozytorium: " + std::to_string(shipped));
            break;
        }
        case 2: AddModuleLog(state, "repozytorium", "Brak komunikatów z repozytorium"); break;
        case 3:
            CheckForUpdate(state);
            AddModuleLog(state, "aktualizacja", "Sprawdzono dostępność aktualizacji");
            break;
        case 4: AddModuleLog(state, "czas", "Zegar zgodny z serwerem czasu"); break;
        case 5: SendEReceipts(state); break;
        default: throw Refusal{err::BadParameter};
    }
    return {};
}

// "{n}$DLOG": 0 sends the modules' log to the service server, 1 the update's log, 2 deletes
// the lines the last sendings took.
Outcome ForceLogTask(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    NoFields(cmd);
    const long task = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1) throw Refusal{err::BadParameterCount};
    OnlineHiddenState& h = state.onlineHidden;
    switch (task) {
        case 0:
            h.moduleLogSent = h.moduleLog.size();
            AddModuleLog(state, "logi", "Wysłano logi modułów: " + std::to_string(h.moduleLogSent));
            break;
        case 1:
            h.upgradeLogSent = h.upgradeLog.size();
            AddModuleLog(state, "logi",
                         "Wysłano logi aktualizacji: " + std::to_string(h.upgradeLogSent));
            break;
        case 2: {
            if (h.moduleLogSent == 0 && h.upgradeLogSent == 0) throw Refusal{err::NoData};
            const auto sent = [](auto& log, std::size_t& count) {
                log.erase(log.begin(),
                          log.begin() + static_cast<long>(std::min(count, log.size())));
                count = 0;
            };
            sent(h.moduleLog, h.moduleLogSent);
            sent(h.upgradeLog, h.upgradeLogSent);
            AddModuleLog(state, "logi", "Usunięto wysłane logi");
            break;
        }
        default: throw Refusal{err::BadParameter};
    }
    return {};
}

// "#XD" NIP CR registration number CR device category "/": the data a printer learns before it
// is made fiscal; a fiscal printer refuses them.
Outcome InitializeData(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const std::string nip = reader.Text();
    const std::string registration = reader.Text();
    const long category = reader.Integer(err::BadParameter);
    if (!reader.Empty() || !cmd.params.empty()) throw Refusal{err::BadParameterCount};
    if (state.fiscal || state.readOnly) throw Refusal{err::WrongMode};
    const bool digits = std::ranges::all_of(nip, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || !fp::NipHasTenCharacters(nip) || !fp::NipCheckDigitValid(nip) ||
        registration.empty() || registration.size() > 20 || category < 0 || category > 5)
        throw Refusal{err::BadParameter};
    state.device.nip = nip;
    state.device.registrationNumber = Shown(state, registration);
    state.device.deviceType = static_cast<int>(category);
    AddModuleLog(state, "system", "Inicjalizacja danych początkowych");
    return {};
}

// "@SPRN" place "/" text CR keeps the text (lines split by LF, each fitting the paper) in
// place 1 .. 10; "@SPRN" place "/" prints what the place holds.
Outcome StorePrintout(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    if (!cmd.params.empty()) throw Refusal{err::BadParameterCount};
    FieldReader reader(cmd.fields);
    const long place = reader.Integer(err::BadParameter);
    if (place < 1 || place > kPrintoutPlaces) throw Refusal{err::BadParameter};
    auto& printouts = state.onlineHidden.printouts;
    if (reader.Empty()) {
        const auto kept = printouts.find(place);
        if (kept == printouts.end()) throw Refusal{err::NoData};
        BeginPrintout(state, "DANE WYDRUKU " + std::to_string(place));
        std::string rest = kept->second;
        for (std::size_t lf; (lf = rest.find('\n')) != std::string::npos; rest.erase(0, lf + 1))
            Print(state, Shown(state, rest.substr(0, lf)));
        Print(state, Shown(state, rest));
        EndPrintout(state);
        return {};
    }
    const std::string text = reader.Text();
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (text.empty()) throw Refusal{err::BadParameter};
    std::size_t line = 0;
    for (const char c : text) {
        line = c == '\n' ? 0 : line + 1;
        if (line > kPaperWidth) throw Refusal{err::BadParameter};
    }
    printouts[place] = text;
    AddModuleLog(state, "wydruki", "Zapisano dane wydruku w miejscu " + std::to_string(place));
    return {};
}

// "{range}@PR" from "/" to "/" from CR to CR: range 0 printout numbers in the first pair (the
// second "0"), 1 date-times "dd-mm-yyyy hh:nn" in the second (the first "0"). Copies of every
// kept document within it.
Outcome PrintStoredCopies(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    if (cmd.params.size() != 1) throw Refusal{err::BadParameterCount};
    const long range = ParamOr(cmd, 0, -1);
    FieldReader reader(cmd.fields);
    const std::string fromNumber = reader.Number();
    const std::string toNumber = reader.Number();
    const std::string fromMoment = reader.Text();
    const std::string toMoment = reader.Text();
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (range != 0 && range != 1) throw Refusal{err::BadParameter};
    const bool moments = range == 1;
    if ((moments ? fromNumber : fromMoment) != "0" || (moments ? toNumber : toMoment) != "0")
        throw Refusal{err::BadParameter};
    const auto [a, b] = moments ? StoredRange(fromMoment, toMoment, true)
                                : StoredRange(fromNumber, toNumber, false);
    std::vector<const StoredDocument*> chosen;
    for (const StoredDocument& doc : state.stored.documents) {
        const long long key = range == 0 ? doc.number : KeyOf(doc);
        if (key >= a && key <= b) chosen.push_back(&doc);
    }
    PrintCopies(state, chosen, kCopyTitle, false);
    return {};
}

}  // namespace

void RegisterOnlineHidden(PrinterModel& model) {
    model.Register("#FWUPD", ControlUpdate);
    model.Register("?EPa", EReceiptQueue);
    model.Register("$DRep", ForceRepositoryTask);
    model.Register("$DLOG", ForceLogTask);
    model.Register("#XD", InitializeData);
    model.Register("@SPRN", StorePrintout);
    model.Register("@PR", PrintStoredCopies);
    RegisterOnlineHiddenLogs(model);
}

}  // namespace fpsim
