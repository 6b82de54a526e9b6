// The kept copy of the audit trail: `lxtools reprint audit` prints again,
// byte for byte, what the daily input and the import printed for the batch
// waiting; a copy that cannot be written stops the entry as a failing printer
// does, and nothing of that entry stays in the batch or in the copy.

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sections/audit_copy.h"
#include "sections/audit_copy_check.h"
#include "platform/printers/printer_sinks.h"
#include "tests/entry/entry_flow.h"
#include "tools/command_line.h"

namespace lx::entry::testing {
namespace {

namespace fs = std::filesystem;

// Exit status and both streams of one tool run, kept apart since the tests look for the summary of
// what was printed on `out` and for the complaints on `err`.
struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs the tool inside the test process on the flow's own directories. The lookup handed over
// answers just the three names of the map and reports any other as unset.
ToolRun lxtools(EntryFlow& flow, std::vector<std::string> arguments, const fs::path& printer) {
  const std::map<std::string, std::string> environment = {
      {"LX_HOME", flow.data().program_directory().string()},
      {"LX_DRIVE_C", flow.data().drive_c_folder().string()},
      {"LX_PRINTER", printer.string()},
  };
  std::ostringstream out;
  std::ostringstream err;
  const tools::CommandLine command_line{std::move(arguments), out, err,
                                        [environment](std::string_view name) -> std::optional<std::string> {
                                          const auto found = environment.find(std::string(name));
                                          if (found == environment.end()) return std::nullopt;
                                          return found->second;
                                        }};
  ToolRun run;
  run.status = tools::run_command_line(command_line);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A file that is missing or cannot be opened gives an empty text and no error, so a comparison
// against a text known to have content fails on a missing file.
std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys typed so far, run on a text-file printer as the office's default one writes.
void run_printing_to(EntryFlow& flow, const fs::path& printed) {
  // The keys still come from the flow's script, but the lines go to this sink, so flow.printed()
  // sees nothing of such a run. Runs printed to the same path must gather in one file: the first
  // test depends on it.
  OwnPrinterHost host(flow.host(),
                      std::make_unique<terminal::PathPrinterSink>(printed, terminal::kTextFileEncoding));
  EXPECT_EQ(run_to_end_on(host), "LXMAIN.EXE");
}

TEST(ReprintAudit, TwoRunsAndAnImportArePrintedAgainAsTheyWere) {
  EntryFlow flow;
  const fs::path printed = flow.data().program_directory() / "printed.txt";
  // A sheet of two lines: the paper is changed after the second entry.
  flow.start_printing("3");
  flow.entry_head("5", "12", "", "T").answers({"1.5", "Review of file", ""});
  flow.entry_head("5.5", "31", "200", "M").answers({"45.5", "Copies", ""});
  flow.host().type(" ");
  flow.entry_head("12", "1200", "", "P").answers({"100.01", "Filing fee", ""});
  flow.entry_head("6", "12", "", "R").answers({"120", "1234", ""});
  flow.the_end(true);
  run_printing_to(flow, printed);
  flow.start_printing();
  flow.entry_head("7", "12", "", "N").answers({"2", "Courtesy call", "Y", ""});
  flow.entry_head("7", "31", "200", "F").answers({"0", "350", "Annual return", ""});
  flow.entry_head("8", "12", "", "A").answers({"1000", "880", "Return trip", ""});
  flow.the_end(true);
  run_printing_to(flow, printed);
  const fs::path csv = flow.data().program_directory() / "entries.csv";
  // The stream is a temporary, closed at the end of this statement, so the whole file is written
  // before the import opens it.
  std::ofstream(csv, std::ios::binary) << "date,file_number,professional,type,hours,amount,source,subject\r\n"
                                       << "1989-12-09,12,,T,0.25,,,Phone call\r\n";
  const ToolRun import = lxtools(flow, {"import", "entries", csv.string(), "--apply"}, printed);
  ASSERT_EQ(import.status, 0) << import.err;
  // Four entries from the first run, three from the second and one imported.
  ASSERT_EQ(flow.stored_entry_count(), 8);

  const fs::path reprinted = flow.data().program_directory() / "reprinted.txt";
  const ToolRun reprint = lxtools(flow, {"reprint", "audit"}, reprinted);
  ASSERT_EQ(reprint.status, 0) << reprint.err;
  const std::string trail = file_bytes(printed);
  // A first and a last form feed at different places prove that the trail has at least two, so the
  // byte comparison below covers page changes. If there were none, both searches would give npos
  // and this would fail too.
  EXPECT_NE(trail.find("\f\n"), trail.rfind("\f\n")) << "the paper change and the runs' ends";
  EXPECT_EQ(file_bytes(reprinted), trail);
  EXPECT_NE(reprint.out.find("(8 entries)"), std::string::npos) << reprint.out;
  EXPECT_NE(reprint.out.find(" from 3 runs, oldest first, to " + reprinted.string() + ":\n"), std::string::npos)
      << reprint.out;
}

TEST(ReprintAudit, NothingToPrintAgainIsToldAndPrintsNothing) {
  struct Case {
    std::string name;
    bool typed;
    bool copies_removed;
    std::string told;
  };
  for (const Case& c : std::vector<Case>{
           {"NoBatch", false, false, "no batch of daily entries is waiting to be posted"},
           {"NoCopy", true, true, "no copy of the audit trail is kept in"},
       }) {
    SCOPED_TRACE(c.name);
    EntryFlow flow;
    if (c.typed) {
      flow.start_printing().entry_head("5", "12", "", "M").answers({"10", "", ""}).the_end(true);
      run_printing_to(flow, flow.data().program_directory() / "printed.txt");
    }
    // Removed after the run, so the batch still holds the entry and the missing copies are the
    // sole reason left to refuse.
    if (c.copies_removed) fs::remove_all(audit_copy_folder(flow.data().data_directory()));
    const fs::path reprinted = flow.data().program_directory() / "reprinted.txt";
    const ToolRun reprint = lxtools(flow, {"reprint", "audit"}, reprinted);
    EXPECT_EQ(reprint.status, 1);
    EXPECT_NE(reprint.err.find(c.told), std::string::npos) << reprint.err;
    EXPECT_FALSE(fs::exists(reprinted));
  }
}

// Three runs of one entry each, the second one's copy or record then
// damaged: the reprint prints the other two as they were printed, names
// the second with what is wrong with it, and exits 1.
TEST(ReprintAudit, ACopyMissingEditedOrDamagedIsNamedAndNotPrinted) {
  struct Case {
    std::string name;
    // `copy` and `record` are the second run's .txt and .sum; `other_record` is the first run's
    // .sum.
    std::function<void(const fs::path& copy, const fs::path& record, const fs::path& other_record)> damage;
    std::string told;  // after "LXAUDIT/<the second run>", or the whole line when it starts with "The "
  };
  // Replaces the whole file. Some cases below hold this lambda by reference, so it must be
  // declared ahead of them and outlive them.
  const auto write = [](const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::vector<Case> cases = {
      {"CopyRemoved", [](const fs::path& copy, const fs::path&, const fs::path&) { fs::remove(copy); },
       ".txt is missing: its run printed 8 lines (1 entry) that no other copy holds"},
      {"CopyAndRecordRemoved",
       [](const fs::path& copy, const fs::path& record, const fs::path&) {
         // With the record gone as well, nothing beside the copies names the run any more; the
         // batch's 3 entries against the 2 in the remaining copies show the loss.
         fs::remove(copy);
         fs::remove(record);
       },
       "The copies hold the lines of 2 of the batch's 3 entries"},
      {"ByteEdited",
       [&write](const fs::path& copy, const fs::path&, const fs::path&) {
         std::string text = file_bytes(copy);
         // Puts a 7 in the middle, or an 8 where a 7 already stands, so the text changes whatever
         // it held while its length stays the same. The size cannot give the edit away; the
         // checksum must.
         text[text.size() / 2] = text[text.size() / 2] == '7' ? '8' : '7';
         write(copy, text);
       },
       ".txt is not what its run printed (its checksum differs): it was edited or damaged since"},
      {"LineAdded",
       [](const fs::path& copy, const fs::path&, const fs::path&) {
         // 20 characters and the newline make the 21 bytes of the message.
         std::ofstream(copy, std::ios::binary | std::ios::app) << "an entry never typed\n";
       },
       ".txt holds 21 bytes after what its record says its run printed: lines added since, or its run stopped"},
      {"Garbage", [&write](const fs::path& copy, const fs::path&, const fs::path&) { write(copy, "\x01\xff garbage"); },
       ".txt is 10 bytes, but its run printed "},
      {"RecordRemoved", [](const fs::path&, const fs::path& record, const fs::path&) { fs::remove(record); },
       ".txt has no record of what its run printed"},
      {"RecordDamaged", [&write](const fs::path&, const fs::path& record, const fs::path&) { write(record, "LXAUDIT 1\nrun"); },
       ".sum is damaged: what its run printed cannot be told"},
      {"RecordOfAnotherRun",
       [](const fs::path&, const fs::path& record, const fs::path& other_record) {
         // The record copied in is intact in itself and wrong only because it belongs to the first
         // run, so the check has to compare it with the run it lies beside.
         fs::copy_file(other_record, record, fs::copy_options::overwrite_existing);
       },
       ".sum is the record of another run, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFlow flow;
    const fs::path csv = flow.data().program_directory() / "entries.csv";
    const fs::path printed = flow.data().program_directory() / "printed.txt";
    for (const std::string day : {"1989-12-09", "1989-12-10", "1989-12-11"}) {
      std::ofstream(csv, std::ios::binary | std::ios::trunc)
          << "date,file_number,professional,type,hours,amount,source,subject\r\n" << day << ",12,,T,0.25,,,Phone call\r\n";
      ASSERT_EQ(lxtools(flow, {"import", "entries", csv.string(), "--apply"}, printed).status, 0);
    }
    const std::vector<fs::path> copies = audit_copies(flow.data().data_directory());
    ASSERT_EQ(copies.size(), 3U);
    // Read before any damage is done. The copies must come oldest first: indexes 0 and 2 are then
    // the runs around the damaged one, and their texts joined are what the reprint has to give.
    const std::string sound = file_bytes(copies[0]) + file_bytes(copies[2]);
    // replace_extension changes the path it is called on, so these are variables of their own;
    // `copies` keeps its .txt names for the checks below.
    fs::path record = copies[1];
    fs::path other_record = copies[0];
    c.damage(copies[1], record.replace_extension(".sum"), other_record.replace_extension(".sum"));

    const fs::path reprinted = flow.data().program_directory() / "reprinted.txt";
    const ToolRun reprint = lxtools(flow, {"reprint", "audit"}, reprinted);
    EXPECT_EQ(reprint.status, 1);
    const std::string told = c.told.starts_with("The ") ? c.told : "LXAUDIT/" + copies[1].stem().string() + c.told;
    EXPECT_NE(reprint.err.find("  " + told), std::string::npos) << reprint.err;
    EXPECT_NE(reprint.out.find(" from 2 runs, oldest first"), std::string::npos) << reprint.out;
    EXPECT_EQ(reprint.out.find(copies[1].stem().string()), std::string::npos) << reprint.out;
    EXPECT_EQ(file_bytes(reprinted), sound);
  }
}

// Files may grow only to `bytes` while this lives, as on a disk that fills up.
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead, as on a full disk. The signal is therefore set before the
  // limit. Just the soft limit is lowered: with the hard one lowered too, the destructor could not
  // raise the limit again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_before_ = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted first, so no write can meet it once the signal has its former action back.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, signal_before_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  sighandler_t signal_before_ = SIG_DFL;
};

TEST(ReprintAudit, ACopyThatCannotBeWrittenStopsTheEntryUnstored) {
  // The file size limit stands for the full disk; it must leave room for
  // LXSCHED.DAT and the entries stored, so the copy is given a few lines.
  constexpr int kStored = 16;
  const auto type_entries = [](EntryFlow& flow, int count) {
    for (int n = 1; n <= count; ++n) flow.entry_head("5", "12", "", "M").answers({std::to_string(n), "Copies", ""});
  };
  // This run has no limit. The first 21 lines it prints, five of header and 16 entries, are what
  // the copy of the limited run must hold; what it prints after them is left out, since the
  // limited run stops earlier.
  EntryFlow first_run;
  first_run.start_printing();
  type_entries(first_run, kStored);
  first_run.the_end(true);
  first_run.run_to_end();
  std::string kept;
  for (std::size_t n = 0; n < 5 + kStored; ++n) {
    kept += terminal::encoded_line(first_run.printed()[n], terminal::kTextFileEncoding);
  }

  EntryFlow flow;
  flow.start_printing();
  type_entries(flow, kStored + 1);
  // The lines of sixteen entries fit whole, and 40 bytes of the seventeenth, which runs on to its
  // type in column 131. The write thus fails halfway and leaves a part to be taken back.
  const std::size_t room = kept.size() + 40;  // part of the next line fits
  // The limit holds for each file the run writes, so LXSCHED.DAT has to stay under it; otherwise
  // another write could fail before the copy's.
  ASSERT_GT(room, file_bytes(flow.data().data_file("LXSCHED.DAT")).size());
  std::string page;
  {
    FileSizeLimit full_disk(room);
    page = flow.run_until_waiting();
  }
  EXPECT_NE(page.find("Printer Problem"), std::string::npos) << page;
  EXPECT_NE(page.find("cannot be written"), std::string::npos) << page;
  EXPECT_NE(page.find("disk needs room"), std::string::npos) << page;
  EXPECT_EQ(flow.stored_entry_count(), kStored);
  EXPECT_EQ(flow.entry_file().size(), kStored * data::DailyEntry::kLength);
  const std::vector<fs::path> copies = audit_copies(flow.data().data_directory());
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_EQ(file_bytes(copies[0]), kept) << "the part of the refused line is taken back";
  // Taking back the partial line must leave the copy's record in step with it, or a reprint would
  // report the copy as damaged.
  const AuditCopiesCheck check = check_audit_copies(flow.data().data_directory(), kStored);
  EXPECT_TRUE(check.sound()) << "its record follows: " << (check.problems.empty() ? "" : check.problems.front());
  // The copy is written ahead of the printer, so the paper holds no line that the copy lacks.
  EXPECT_EQ(flow.printed().size(), 5U + kStored) << "the refused line never reached the printer";
}

TEST(ReprintAudit, ACopyFolderThatCannotBeMadeStopsTheRunBeforeAnyEntry) {
  EntryFlow flow;
  // A file where the copies' folder belongs: the copy cannot be made at the run's header.
  std::ofstream(audit_copy_folder(flow.data().data_directory())) << "not a folder";
  flow.host().type(" ").answer("55").answer("Y").type(" ");  // up to the run's header
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("Printer Problem"), std::string::npos) << page;
  EXPECT_NE(page.find("cannot be made"), std::string::npos) << page;
  // The same window serves both failures; the advice about room belongs to the full disk and must
  // not show here.
  EXPECT_EQ(page.find("disk needs room"), std::string::npos) << "the disk is not full: " << page;
  EXPECT_EQ(flow.stored_entry_count(), 0);
}

}  // namespace
}  // namespace lx::entry::testing
