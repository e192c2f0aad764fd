// The protected memory of an online printer: its JPK records read in packets ("@PMI"), what
// has been shipped to the repository ("?PROC"), and copies of the documents it keeps printed
// by document type ("@PMR") or from the electronic copy ("@ER").

#include <algorithm>
#include <optional>

#include "core/text_utils.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/protected_memory.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr std::size_t kJpkPacketSize = 256;
constexpr long kMaxJpkRange = 1000;

enum JpkSelect { ByJpkId = 0, ByReceipt = 1, NextPacket = 2 };

const std::string& Content(const StoredDocument& doc, int contentType) {
    return contentType == 0 ? doc.jpk : doc.text;
}

// "{select};{content}@PMI" from "/" to "/": select 0 JPK identifiers from..to, 1 the receipt
// of a daily report number and a receipt number; content 0 the JPK record, 1 the printout.
// "2@PMI" sends the next packet. Reply "@PMD" JPK id "/" printout number "/" packet "/" end
// "/" hexadecimal bytes CR; a record's last packet carries no bytes of the next one.
Outcome ReadJpk(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    JpkRead& read = state.stored.jpkRead;
    const long select = ParamOr(cmd, 0, -1);
    if (select == ByJpkId || select == ByReceipt) {
        const long content = ParamOr(cmd, 1, 0);
        if (content != 0 && content != 1) throw Refusal{err::BadParameter};
        FieldReader reader(cmd.fields);
        const long a = reader.Integer(err::BadParameter);
        const long b = reader.Integer(err::BadParameter);
        if (select == ByJpkId && (a < 1 || b < a || b - a >= kMaxJpkRange))
            throw Refusal{err::BadParameter};
        std::deque<long> found;
        for (const StoredDocument& doc : state.stored.documents) {
            if (doc.jpkId == 0) continue;
            const bool in = select == ByJpkId ? doc.jpkId >= a && doc.jpkId <= b
                                              : doc.type == stored_type::Receipt &&
                                                    doc.report == a && doc.receipt == b;
            if (in) found.push_back(doc.number);
        }
        if (found.empty()) throw Refusal{err::NoData};
        read.records = std::move(found);
        read.contentType = static_cast<int>(content);
        read.offset = 0;
        read.packet = 0;
        read.open = true;
    } else if (select != NextPacket || !read.open) {
        throw Refusal{err::BadParameter};
    }
    const StoredDocument* doc = FindStored(state, read.records.front());
    if (doc == nullptr) {
        read.open = false;
        throw Refusal{err::NoData};
    }
    const std::string& content = Content(*doc, read.contentType);
    const std::string packet =
        content.substr(std::min(read.offset, content.size()), kJpkPacketSize);
    read.offset += packet.size();
    if (read.offset >= content.size()) {
        read.records.pop_front();
        read.offset = 0;
    }
    const bool end = read.records.empty();
    const std::string reply = "@PMD" + std::to_string(doc->jpkId) + '/' +
                              std::to_string(doc->number) + '/' + std::to_string(read.packet++) +
                              '/' + (end ? "1" : "0") + '/' + fp::BytesToHex(packet) + '\r';
    if (end) read.open = false;
    return Answer(reply, false);
}

// "?PROC": last shipping CR last confirmed shipping CR JPK records to ship "/" last shipped
// JPK "/". This printer has no repository to ship to: what it holds stays to be shipped.
Outcome RepositoryTransfers(PrinterState& state, const Command&) {
    RequireOnlineModel(state);
    const ProtectedStore& store = state.stored;
    long toShip = 0;
    for (const StoredDocument& doc : store.documents) {
        if (doc.jpkId > store.lastShippedJpk) ++toShip;
    }
    return Answer("?PROC" + store.lastShipping + '\r' + store.lastCorrectShipping + '\r' +
                      std::to_string(toShip) + '/' + std::to_string(store.lastShippedJpk) + '/',
                  false);
}

// "[{mode}]@PMR" range "/" document-type mask "/" from CR to CR: range 0 printout numbers,
// 1 date-times "dd-mm-yyyy hh:nn", 2 JPK identifiers; mode 0 whole copies, 1 a list.
Outcome PrintFromProtectedMemory(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    const long mode = ParamOr(cmd, 0, 0);
    if (mode != 0 && mode != 1) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const long range = reader.Integer(err::BadParameter);
    const long mask = reader.Integer(err::BadParameter);
    const std::string from = reader.Text();
    const std::string to = reader.Text();
    if (mask < 1 || mask > stored_type::All) throw Refusal{err::BadParameter};
    if (range < 0 || range > 2) throw Refusal{err::BadParameter};
    const auto [a, b] = StoredRange(from, to, range == 1);
    std::vector<const StoredDocument*> chosen;
    for (const StoredDocument& doc : state.stored.documents) {
        if ((doc.type & mask) == 0) continue;
        const long long key = range == 0 ? doc.number : range == 2 ? doc.jpkId : KeyOf(doc);
        if (range == 2 && doc.jpkId == 0) continue;
        if (key >= a && key <= b) chosen.push_back(&doc);
    }
    PrintCopies(state, chosen, kCopyTitle, mode == 1);
    return {};
}

// "{range};{type};{source}@ER" from CR to CR: range 1 dates "ddmmyyyy", 2 printout numbers,
// 3 the latest document (no range); type 0 any, 1 receipts, 2 invoices, 3 daily reports,
// 4 non-fiscal printouts; source 0, the copy this printer keeps itself.
Outcome PrintFromElectronicCopy(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long range = ParamOr(cmd, 0, -1);
    const long type = ParamOr(cmd, 1, -1);
    if (cmd.params.size() != 3 || ParamOr(cmd, 2, -1) != 0) throw Refusal{err::BadParameter};
    static const int kMasks[] = {stored_type::All & ~stored_type::Copy,
                                 stored_type::Receipt | stored_type::ReceiptCancelled,
                                 stored_type::Invoice | stored_type::InvoiceCancelled,
                                 stored_type::DailyReport, stored_type::NonFiscal};
    if (type < 0 || type > 4) throw Refusal{err::BadParameter};
    const int mask = kMasks[type];
    FieldReader reader(cmd.fields);
    const std::string from = reader.Text();
    const std::string to = reader.Text();
    long long a = 0, b = 0;
    if (range == 1) {
        auto key = [](const std::string& ddmmyyyy) -> std::optional<int> {
            const auto n = fp::ParseWholeNumber<int>(ddmmyyyy);
            if (ddmmyyyy.size() != 8 || !n) return std::nullopt;
            const Date d{*n % 10000, (*n / 10000) % 100, *n / 1000000};
            if (!ValidDate(d)) return std::nullopt;
            return d.Key();
        };
        const auto x = key(from), y = key(to);
        if (!x || !y || *y < *x) throw Refusal{err::BadDate};
        a = *x;
        b = *y;
    } else if (range == 2) {
        const auto x = fp::ParseWholeNumber<long>(from), y = fp::ParseWholeNumber<long>(to);
        if (!x || !y || *y < *x) throw Refusal{err::BadParameter};
        a = *x;
        b = *y;
    } else if (range == 3) {
        if (!from.empty() || !to.empty()) throw Refusal{err::BadParameter};
    } else {
        throw Refusal{err::BadParameter};
    }
    std::vector<const StoredDocument*> chosen;
    for (const StoredDocument& doc : state.stored.documents) {
        if ((doc.type & mask) == 0) continue;
        if (range == 3) {
            chosen.assign(1, &doc);
            continue;
        }
        const long long key = range == 1 ? doc.dateKey : doc.number;
        if (key >= a && key <= b) chosen.push_back(&doc);
    }
    PrintCopies(state, chosen, kECopyTitle, false);
    return {};
}

}  // namespace

void RegisterProtectedMemory(PrinterModel& model) {
    model.Register("@PMI", ReadJpk);
    model.Register("?PROC", RepositoryTransfers);
    model.Register("@PMR", PrintFromProtectedMemory);
    model.Register("@ER", PrintFromElectronicCopy);
}

}  // namespace fpsim
