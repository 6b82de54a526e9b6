#pragma once
// What a run of statement letters needs, read once for all its clients: the
// office's letterhead and settings (LXOFFICE.TXT), the clients' contact
// details (LXCONTACTS.TXT), the paper (LX_PAPER, else the locale's) and the
// aging's edges. The command line, the mailing and the full-screen tool all
// start from here.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/office_heading.h"
#include "documents/statement_letter.h"
#include "platform/terminal/program_paths.h"
#include "records/client_contacts.h"

namespace lx::tools {

struct LetterSetup {
  data::OfficeHeading office;
  data::ClientContacts contacts;
  terminal::Paper paper = terminal::Paper::A4;
  std::vector<int> aging_edges;
  // Found once for the run's letters, at its first, and let go with the setup.
  mutable std::shared_ptr<const documents::LetterFonts> fonts;
  const documents::LetterFonts& run_fonts() const;
  // The client's statement as its letter's PDF.
  std::string pdf(const data::ClientAccount& account, const data::StatementDates& dates) const;
  const data::ClientContact& contact_of(const data::ClientAccount& account) const;
};

struct LetterSetupReading {
  std::optional<LetterSetup> setup;  // none when a problem stops the letters
  std::vector<std::string> problems;  // one line each (UTF-8)
  bool template_written = false;      // LXOFFICE.TXT was just written as a template
};

LetterSetupReading read_letter_setup(const std::filesystem::path& program_directory,
                                     const std::filesystem::path& data_directory,
                                     const terminal::Environment& environment, std::vector<int> aging_edges);

// "30,60,90": rising whole days, at most eight; none when the text is not that.
inline constexpr std::size_t kMostAgingEdges = 8;
std::optional<std::vector<int>> aging_edges_of(std::string_view text);

}  // namespace lx::tools
