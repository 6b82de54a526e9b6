/*
 * Gathers what a run of statement letters needs and turns one account at a time into a PDF.
 * read_letter_setup fills a setup once and withholds it when any problem was gathered; pdf then
 * joins the account with its contact details, the aging edges, the paper and the fonts.
 * aging_edges_of parses the edges on its own, before a setup exists to hold them.
 */
#include "tools/office/letter_setup.h"

#include <charconv>

#include "platform/pdf/pdf_page_setup.h"
#include "platform/terminal/terminal_host.h"

namespace lx::tools {

const data::ClientContact& LetterSetup::contact_of(const data::ClientAccount& account) const {
  static const data::ClientContact kNone;
  const auto found = contacts.find(account.file_number);
  return found == contacts.end() ? kNone : found->second;
}

// Mutable, so that the const pdf can fill it; a setup copied after its first letter shares these
// fonts instead of making its own.
const documents::LetterFonts& LetterSetup::run_fonts() const {
  if (!fonts) fonts = std::make_shared<const documents::LetterFonts>();
  return *fonts;
}

std::string LetterSetup::pdf(const data::ClientAccount& account, const data::StatementDates& dates) const {
  return documents::statement_pdf(documents::statement_letter(office, account, contact_of(account), dates, aging_edges),
                                  paper, run_fonts());
}

std::optional<std::vector<int>> aging_edges_of(std::string_view text) {
  std::vector<int> edges;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view part = text.substr(at, comma - at);
    int days = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), days);
    // from_chars stops at the first character it cannot use, so the end test refuses "30x". An
    // empty part refuses empty text, "30,,60" and a trailing comma; "60,30" and "30,30" fail
    // because the edges must rise.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || days < 1 ||
        (!edges.empty() && days <= edges.back()))
      return std::nullopt;
    edges.push_back(days);
    at = comma + 1;
  }
  if (edges.size() > kMostAgingEdges) return std::nullopt;
  return edges;
}

LetterSetupReading read_letter_setup(const std::filesystem::path& program_directory,
                                     const std::filesystem::path& data_directory,
                                     const terminal::Environment& environment, std::vector<int> aging_edges) {
  LetterSetupReading reading;
  LetterSetup setup;
  setup.aging_edges = std::move(aging_edges);
  setup.office = data::office_heading(program_directory);
  reading.template_written = setup.office.template_written;
  reading.problems = setup.office.problems;
  const data::ContactsReading contacts = data::read_contacts(data_directory);
  if (!contacts.problem.empty()) reading.problems.push_back(contacts.problem + "; lxtools check names it");
  setup.contacts = contacts.contacts;
  setup.paper = terminal::page_setup_from(terminal::TerminalOptions::from(environment).page_settings).paper;
  // A caller gets either problems or a setup, never both, so no letter is made from half-read
  // settings.
  if (reading.problems.empty()) reading.setup = std::move(setup);
  return reading;
}

}  // namespace lx::tools
