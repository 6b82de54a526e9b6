/*
 * Plans what a CSV of clients would do to an office: the rows become new ledger records, or, when
 * the header has no ledger_name but has a contact column, updates to clients already there.
 * plan_client_import reads the header, picks one of the two paths and walks the rows in file
 * order, since a row is checked against the office and against the rows accepted before it. Faults
 * are gathered as refusals in plan.notes instead of stopping at the first, so one run tells the
 * user about many rows. A single refusal withdraws the whole result: added stays empty and
 * contacts_changed is false. Nothing is written to the office here.
 */
#include "tools/imports/client_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "records/client_lookup.h"
#include "records/field_codec.h"
#include "platform/cp437.h"
#include "records/money.h"
#include "records/rate_record.h"

namespace lx::tools {

namespace {

// ledger_name carries no required mark although new clients need it: its absence is what selects
// the contact updates, so plan_client_import tests for it itself.
constexpr std::array<KnownColumn, 20> kColumns{{
    {"record"},  // the record number an export gives; new records follow the office's own
    // Required for clients to add; a file without it updates the contact details of clients the office has.
    {"ledger_name"},
    {"responsibility"},
    {"file_number", true},
    {"status"},
    {"charged_this_period"},
    {"balance_due"},
    {"last_line"},
    {"received_this_period"},
    {"total_hours"},
    {"total_dollars"},
    {"services_dollars"},
    {"prepaid_this_period"},
    {"prepaid_addon"},
    {"address_1"},
    {"address_2"},
    {"address_3"},
    {"address_4"},
    {"email"},
    {"terms_days"},
}};

// The position matters: name i goes with address line i in take_contact.
constexpr std::array<std::string_view, data::kAddressLines> kAddressColumns{"address_1", "address_2", "address_3",
                                                                            "address_4"};

// Used twice: to decide whether a file without ledger_name is an update at all, and to name the
// columns such a file may have beside file_number and record.
bool is_contact_column(std::string_view name) {
  return name == "email" || name == "terms_days" ||
         std::find(kAddressColumns.begin(), kAddressColumns.end(), name) != kAddressColumns.end();
}

// Ties a column to the ledger field it fills through a member pointer, so one loop in client_of
// reads every figure and can still tell which field it is at.
struct Figure {
  std::string_view column;
  double data::ClientLedger::*field;
};
// Each name here also stands in kColumns. A figure that needs a rule of its own, as last_line and
// balance_due do, gets it in client_of by comparing the member pointer.
constexpr std::array<Figure, 9> kFigures{{
    {"charged_this_period", &data::ClientLedger::charged_this_period},
    {"balance_due", &data::ClientLedger::balance_due},
    {"last_line", &data::ClientLedger::last_line},
    {"received_this_period", &data::ClientLedger::received_this_period},
    {"total_hours", &data::ClientLedger::total_hours},
    {"total_dollars", &data::ClientLedger::total_dollars},
    {"services_dollars", &data::ClientLedger::services_dollars},
    {"prepaid_this_period", &data::ClientLedger::prepaid_this_period},
    {"prepaid_addon", &data::ClientLedger::prepaid_addon},
}};

// The five characters the client file holds, padded as a record is.
std::string stored_file_number(std::string_view file_number) {
  // Cut first, then padded, so the result has the field's exact width: with five characters "42"
  // becomes "42" and three blanks. Comparisons of file numbers in this code go through this form.
  std::string stored(file_number.substr(0, data::ClientLedger::kFileNumberWidth));
  stored.resize(data::ClientLedger::kFileNumberWidth, ' ');
  return stored;
}

// Where a file number is already taken: a record of the office or a line of the file.
struct Holder {
  std::string file_number;  // as stored
  std::string said;         // "record 3 (ACME TOOL & DIE)" or "line 4"
};

// The file numbers in use, kept twice: by stored text and by value. Two numbers can differ as text
// and still be one client to whatever finds clients by value, so a new number must be free in both
// maps.
class FileNumbers {
 public:
  // Records are numbered from 1, so the client at index 0 is said to be record 1.
  explicit FileNumbers(std::span<const data::ClientLedger> office) {
    for (std::size_t i = 0; i < office.size(); ++i) {
      take(office[i].file_number,
           "record " + std::to_string(i + 1) + " (" + shown(office[i].ledger_name) + ") of the office");
    }
  }

  // The refusal when `file_number` is taken, as the client program's check
  // compares (the five stored characters) or as the daily input finds a
  // client (the whole value); empty when it is free.
  std::string clash(const std::string& file_number) const {
    // The text is tried first because it gives the plainer refusal; the value is looked up only
    // when no stored text is the same, and its message names both spellings.
    const std::string stored = stored_file_number(file_number);
    if (const auto same = by_text_.find(stored); same != by_text_.end()) {
      return "the file number " + shown(stored) + " is already " + same->second.said;
    }
    if (const auto same = by_value_.find(data::whole_file_value(stored)); same != by_value_.end()) {
      return "the file number " + shown(stored) + " is the same client as " + shown(same->second.file_number) +
             " of " + same->second.said + " for the daily input and the posting, which find clients by the number's value";
    }
    return {};
  }

  // Marks a number as used. emplace leaves an existing key alone, so when a number occurs twice
  // the first holder is the one a refusal names. `said` is copied into the first map and moved
  // into the second, so these two lines cannot change places.
  void take(const std::string& file_number, std::string said) {
    const std::string stored = stored_file_number(file_number);
    by_text_.emplace(stored, Holder{stored, said});
    by_value_.emplace(data::whole_file_value(stored), Holder{stored, std::move(said)});
  }

 private:
  std::map<std::string, Holder> by_text_;
  std::map<double, Holder> by_value_;
};

// Refuses a text that is too long instead of cutting it, so no name or number is shortened
// unnoticed. The callers pass code-page-437 text, where a byte is a character; a letter that took
// two bytes in a UTF-8 file counts as one here.
bool fits(const std::string& text, std::size_t width, std::string_view what, std::size_t line, ImportNotes& notes) {
  if (text.size() <= width) return true;
  notes.refuse(line, std::string(what) + " \"" + shown(text) + "\" is " + std::to_string(text.size()) +
                         " characters, longer than the " + std::to_string(width) + " its field holds");
  return false;
}

// Gives the stored letter for a status, or nullopt for a word it does not know. Blanks are dropped
// wherever they stand and a-z is raised to capitals, so " closed " gives C; an empty cell gives O,
// an open client.
std::optional<std::string> status_of(std::string_view field) {
  std::string word;
  for (const char c : field) {
    if (c != ' ') word += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (word.empty() || word == "O" || word == "OPEN") return "O";
  if (word == "C" || word == "CLOSED") return "C";
  return std::nullopt;
}

// One row as a new record, or nullopt with its refusals noted.
std::optional<data::ClientLedger> client_of(const CsvRow& row, const Columns& columns, TextEncoding encoding,
                                            ImportNotes& notes) {
  // The count before the row is compared with the count at the end. That lets the checks run on
  // after a fault, so the user sees the row's other faults in the same run.
  const std::size_t refused_before = notes.refused;
  data::ClientLedger record;
  const auto name = cp437_field(row, columns, "ledger_name", encoding, notes);
  const auto responsibility = cp437_field(row, columns, "responsibility", encoding, notes);
  const auto file_number = cp437_field(row, columns, "file_number", encoding, notes);
  if (name) {
    // An empty name passes the width check below and is still copied; it is the refusal counted
    // here that keeps the record from being returned.
    if (name->empty()) notes.refuse(row.line, "the name is empty");
    if (fits(*name, data::ClientLedger::kNameWidth, "the name", row.line, notes)) record.ledger_name = *name;
  }
  if (responsibility && fits(*responsibility, data::ClientLedger::kResponsibilityWidth, "the responsibility", row.line, notes)) {
    record.responsibility = *responsibility;
  }
  if (file_number) {
    if (file_number->empty()) notes.refuse(row.line, "the file number is empty");
    if (fits(*file_number, data::ClientLedger::kFileNumberWidth, "the file number", row.line, notes)) {
      // Kept as the file gives it, without padding. Code that compares it or makes a key of it
      // pads it with stored_file_number first.
      record.file_number = *file_number;
    }
  }
  if (const auto status = status_of(columns.field(row, "status"))) {
    record.status = *status;
  } else {
    notes.refuse(row.line, "the status \"" + std::string(columns.field(row, "status")) + "\" is neither open (O) nor closed (C)");
  }
  for (const Figure& figure : kFigures) {
    // A figure whose column is not in the file keeps the value a new ClientLedger starts with.
    if (!columns.has(figure.column)) continue;
    const std::string_view text = columns.field(row, figure.column);
    // An empty cell gives the figure a new client starts with.
    if (text.find_first_not_of(' ') == std::string_view::npos) continue;
    const auto value = csv_number(text);
    if (!value) {
      notes.refuse(row.line, std::string(figure.column) + " \"" + std::string(text) + "\" is not a finite number");
      continue;
    }
    // The field is a double but holds a line number, so 12 is taken while -1 and 2.5 are refused.
    if (figure.field == &data::ClientLedger::last_line && (*value < 0 || std::trunc(*value) != *value)) {
      notes.refuse(row.line, "last_line " + std::string(text) + " is not a line of the sheet (a whole number, 0 or more)");
      continue;
    }
    // The posting carries the balance on in singles: its cents must keep.
    if (figure.field == &data::ClientLedger::balance_due && !data::keeps_its_cents(*value)) {
      notes.refuse(row.line, "balance_due " + std::string(text) + " is " + data::beyond_kept_cents());
      continue;
    }
    record.*figure.field = *value;
  }
  // Any refusal since the row began drops the whole record, never just the field at fault.
  if (notes.refused != refused_before) return std::nullopt;
  return record;
}

// A contact field as UTF-8 of the glyphs the screens show, blanks around it
// taken away; none with the refusal noted.
std::optional<std::string> contact_field(const CsvRow& row, const Columns& columns, std::string_view name,
                                         TextEncoding encoding, ImportNotes& notes) {
  // Going through code page 437 and back means the UTF-8 kept holds no character that page lacks.
  // Trimming is done on the bytes, before the way back.
  const auto bytes = cp437_field(row, columns, name, encoding, notes);
  if (!bytes) return std::nullopt;
  return cp437_to_utf8(data::trimmed(*bytes));
}

// The row's contact columns laid over `contact` (the columns the file does
// not have leave their detail as it is; an empty cell empties it). False
// with the refusals noted.
bool take_contact(const CsvRow& row, const Columns& columns, TextEncoding encoding, data::ClientContact& contact,
                  ImportNotes& notes) {
  // Lays the row over the details passed in. On false, `contact` may already be partly changed, so
  // callers pass a local copy and drop it when the row is refused.
  const std::size_t refused_before = notes.refused;
  std::array<std::string, data::kAddressLines> lines;
  // The held address is a list without gaps, so address_2 replaces the second line held, whatever
  // column that line once came from.
  for (std::size_t i = 0; i < contact.address.size() && i < lines.size(); ++i) lines[i] = contact.address[i];
  for (std::size_t i = 0; i < kAddressColumns.size(); ++i) {
    if (!columns.has(kAddressColumns[i])) continue;
    const auto line = contact_field(row, columns, kAddressColumns[i], encoding, notes);
    if (!line) continue;
    if (const std::string problem = data::address_line_problem(*line); !problem.empty()) {
      notes.refuse(row.line, std::string(kAddressColumns[i]) + " holds " + problem);
      continue;
    }
    lines[i] = *line;
  }
  // The list is rebuilt without its empty lines. If "A" and "B" are held and the file has
  // address_1 alone with an empty cell, slot 0 is emptied, slot 1 keeps "B", and the address
  // becomes the one line "B".
  contact.address.clear();
  for (const std::string& line : lines) {
    if (!line.empty()) contact.address.push_back(line);
  }
  if (columns.has("email")) {
    if (const auto email = contact_field(row, columns, "email", encoding, notes)) {
      if (const std::string problem = data::email_problem(*email); !problem.empty()) {
        notes.refuse(row.line, "email holds " + problem);
      } else {
        contact.email = *email;
      }
    }
  }
  if (columns.has("terms_days")) {
    const std::string_view text = data::trimmed(columns.field(row, "terms_days"));
    const auto days = csv_number(text);
    // Empty is tested before the number: it clears the terms, which is not the same as 0, a valid
    // number of days that is stored.
    if (text.empty()) {
      contact.terms_days.reset();
    } else if (!days || *days < 0 || *days > data::kLongestTerms || std::trunc(*days) != *days) {
      notes.refuse(row.line, "terms_days \"" + std::string(text) + "\" is not a whole number of days from 0 to " +
                                 std::to_string(data::kLongestTerms));
    } else {
      // The checks above leave a whole number from 0 to kLongestTerms, so the cast drops nothing.
      contact.terms_days = static_cast<int>(*days);
    }
  }
  return notes.refused == refused_before;
}

// The office's client a file number names: the same text, else the same value; none when no client has it.
const data::ClientLedger* client_named(std::span<const data::ClientLedger> office, std::string_view typed) {
  // Two passes, so that a client with the same text is found even when an earlier client has the
  // same value. One loop testing both would return whichever came first.
  const std::string stored = stored_file_number(typed);
  for (const data::ClientLedger& client : office) {
    if (client.file_number == stored) return &client;
  }
  const double value = data::whole_file_value(stored);
  for (const data::ClientLedger& client : office) {
    // A value of 0 finds nobody here; such a file number has to match by its text.
    if (value != 0 && data::whole_file_value(client.file_number) == value) return &client;
  }
  return nullptr;
}

// A file of file numbers and contact columns only: each row updates a client the office has.
void plan_contact_updates(const CsvReading& csv, const Columns& columns, TextEncoding encoding,
                          std::span<const data::ClientLedger> office, ClientImportPlan& plan) {
  ImportNotes& notes = plan.notes;
  // Columns that belong to new clients are refused before a row is read. Otherwise a file that
  // lost its ledger_name heading would change contacts while its balances were passed over. Each
  // wrong column gets its own note, then the function returns.
  for (const KnownColumn& column : kColumns) {
    if (columns.has(column.name) && column.name != "file_number" && column.name != "record" &&
        !is_contact_column(column.name)) {
      notes.refuse(1, "the column " + std::string(column.name) +
                          " is in a file without ledger_name, which updates the contact details of clients the "
                          "office has: only file_number, address_1 to address_4, email and terms_days may be there");
    }
  }
  if (notes.refused != 0) return;
  // The client's key, and the line that first named it.
  std::map<std::string, std::size_t> seen;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    if (!row_has_every_field(row, columns, notes)) continue;
    const auto typed = cp437_field(row, columns, "file_number", encoding, notes);
    if (!typed) continue;
    const data::ClientLedger* client = client_named(office, data::trimmed(*typed));
    if (client == nullptr) {
      notes.refuse(row.line, "no client has the file number " + shown(*typed));
      continue;
    }
    // The key is made from the client's own record, not from the text typed, so two spellings that
    // lead to one client count as a repeat.
    const std::string key = data::contact_key(client->file_number);
    if (const auto [at, first] = seen.emplace(key, row.line); !first) {
      notes.refuse(row.line, "the client " + key + " is updated on line " + std::to_string(at->second) + " already");
      continue;
    }
    // A copy is changed, so a refused row leaves the plan's details as they were. A client without
    // details gets an empty entry here, which is what an update starts from.
    data::ClientContact contact = plan.contacts[key];
    if (!take_contact(row, columns, encoding, contact, notes)) continue;
    // Compared before the move below replaces the old details. A row that changes nothing is still
    // noted, but does not set contacts_changed.
    const bool changed = !(contact == plan.contacts[key]);
    notes.add(row.line, ImportNote::Kind::Adds,
              "updates " + key + "  " + shown(client->ledger_name) + (changed ? "" : " (no change)"));
    plan.contacts[key] = std::move(contact);
    plan.contacts_changed = plan.contacts_changed || changed;
  }
}

}  // namespace

std::span<const KnownColumn> client_columns() { return kColumns; }

ClientImportPlan plan_client_import(const CsvReading& csv, const ImportOptions& options,
                                    std::span<const data::ClientLedger> office, const data::ClientContacts& contacts) {
  ClientImportPlan plan;
  // Copied before anything can return, so a plan refused at the header still carries the office's
  // present details.
  plan.contacts = contacts;
  ImportNotes& notes = plan.notes;
  notes.strict = options.strict;
  const TextEncoding encoding = options.encoding;
  const auto columns = read_header(csv, {kColumns, options.mapped, false}, notes);
  if (!columns) return plan;
  if (!columns->has("ledger_name")) {
    const bool updates = std::any_of(kColumns.begin(), kColumns.end(),
                                     [&](const KnownColumn& column) { return is_contact_column(column.name) && columns->has(column.name); });
    if (!updates) {
      notes.refuse(1, "the column ledger_name is missing");
      return plan;
    }
    plan.updates = true;
    plan_contact_updates(csv, *columns, encoding, office, plan);
    // plan.contacts may already hold the rows that were accepted, so contacts_changed is the flag
    // that tells whether to use it.
    if (notes.refused != 0) plan.contacts_changed = false;
    return plan;
  }
  // Starts with the office's numbers and grows with each accepted row, which is how a repeat
  // within the file is caught.
  FileNumbers taken(office);
  std::vector<data::ClientLedger> added;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    if (!row_has_every_field(row, *columns, notes)) continue;
    auto record = client_of(row, *columns, encoding, notes);
    data::ClientContact contact;
    // take_contact stands before the test of `record`, so the contact faults of a row are noted
    // even when its ledger fields were refused already.
    if (!take_contact(row, *columns, encoding, contact, notes) || !record) continue;
    if (const std::string clash = taken.clash(record->file_number); !clash.empty()) {
      notes.refuse(row.line, clash);
      continue;
    }
    // Taken only after the clash check, or the row would clash with itself. A row refused above
    // never takes its number.
    taken.take(record->file_number, "on line " + std::to_string(row.line) + " of this file");
    // With 10 clients in the office and 2 rows accepted so far, the next is record 13. Refused
    // rows use up no number.
    const std::size_t number = office.size() + added.size() + 1;
    notes.add(row.line, ImportNote::Kind::Adds,
              "adds record " + std::to_string(number) + ": " + shown(stored_file_number(record->file_number)) + "  " +
                  shown(record->ledger_name) + (record->closed() ? "  (closed)" : ""));
    // A client without contact details gets no entry. The key is made from the padded number, the
    // form the ledger holds.
    if (!contact.empty()) {
      plan.contacts[data::contact_key(stored_file_number(record->file_number))] = std::move(contact);
      plan.contacts_changed = true;
    }
    added.push_back(std::move(*record));
  }
  // An office filled to exactly kMostClients is accepted. The refusal goes on the file's last
  // line, as it concerns the file and not one row.
  const std::size_t total = office.size() + added.size();
  if (total > static_cast<std::size_t>(data::kMostClients)) {
    notes.refuse(csv.rows.back().line, "the office would hold " + std::to_string(total) + " clients, more than the " +
                                           std::to_string(data::kMostClients) + " the suite holds");
  }
  // Has to come after the check of the total, which can add the refusal that withdraws the rows.
  if (notes.refused == 0) plan.added = std::move(added);
  if (notes.refused != 0) plan.contacts_changed = false;
  return plan;
}

}  // namespace lx::tools
