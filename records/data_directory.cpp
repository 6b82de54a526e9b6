#include "records/data_directory.h"

#include <algorithm>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/office_files.h"

namespace lx::data {
namespace {

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_without_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

DataLocationResult refused(DataLocationResult result, LocationStatus status, std::string problem) {
  result.status = status;
  // The notice that shows it says what to do (run the setup), once.
  result.problem = std::move(problem);
  result.directory.clear();
  return result;
}

// The entry of `folder` named `name`, matched exactly first and then without
// regard to case; none when nothing there matches.
std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(folder / name, error)) return folder / name;
  std::vector<std::filesystem::path> matches;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (same_without_case(it->path().filename().string(), name)) matches.push_back(it->path());
  }
  if (matches.empty()) return std::nullopt;
  // Several spellings of one name: take the same one every time.
  return *std::min_element(matches.begin(), matches.end());
}

// The setup writes the drive and the path as typed, and typing takes no key
// below 32 or Delete as a character: such a byte in the record's texts was
// put there outside the suite, and a folder named after it would be a
// stranger's.
std::optional<std::string> untypeable(const DataLocation& location) {
  const std::string text = location.data_drive.substr(0, 1) + location.data_path;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code != 0 && (code < 32 || code == 127)) return "a byte of code " + std::to_string(code) + " in its texts";
  }
  return std::nullopt;
}

// The stored bytes a message shows: control bytes as "?".
std::string printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) c = '?';
  }
  return shown;
}

// The path's folders, or the status that refuses it.
struct PathSplit {
  std::vector<std::string> components;
  LocationStatus status = LocationStatus::Ready;
  std::string_view why;  // for an unusable path
};

PathSplit split_dos_path(std::string_view path) {
  PathSplit split;
  // A location file cut short (or never finished) reads as zero bytes where
  // the setup would have written blanks.
  if (path.find('\0') != std::string_view::npos) {
    split.status = LocationStatus::UnusablePath;
    split.why = ": LXDRIVE.DAT is damaged (zero bytes in the path)";
    return split;
  }
  if (path.find('/') != std::string_view::npos) {
    split.status = LocationStatus::UnusablePath;
    split.why = ": it holds a /";
    return split;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('\\', start), path.size());
    const std::string_view component = path.substr(start, end - start);
    if (component == "." || component == "..") {
      split.status = LocationStatus::UnusablePath;
      split.why = ": it would lead out of the drive's folder";
      return split;
    }
    if (!component.empty()) split.components.emplace_back(component);
    start = end + 1;
  }
  if (split.components.empty()) split.status = LocationStatus::EmptyPath;
  return split;
}

// A folder of the path that is not there, when nothing may be made: the
// directory still names where the setup leads, for the operator.
DataLocationResult folder_missing(DataLocationResult result, std::filesystem::path folder,
                                  std::span<const std::string> still_to_come) {
  for (const std::string& component : still_to_come) folder /= cp437_to_utf8(component);
  result.status = LocationStatus::FolderMissing;
  result.directory = folder;
  result.problem = "The data folder " + folder.string() + " has not been made yet.";
  return result;
}

// A folder that cannot be made is found not to be one right after, and said so.
void make_folders_quietly(const std::filesystem::path& folder) {
  try {
    files::ensure_folders(folder);
  } catch (const RuntimeError&) {
  }
}

}  // namespace

DataLocationResult resolve_data_directory(Host& host) { return resolve_data_directory(host, MissingFolders::Make); }

DataLocationResult resolve_data_directory(Host& host, MissingFolders missing) {
  const LocationFile file(host.program_directory(), DataLocation::kSectionRecordLength);
  const LocationContext context{host.program_directory(), [&host](std::string_view name) { return host.setting(name); }};
  return resolve_location(context, file.read(), missing);
}

DataLocationResult resolve_location(Host& host, const DataLocation& location) {
  const LocationContext context{host.program_directory(), [&host](std::string_view name) { return host.setting(name); }};
  return resolve_location(context, location, MissingFolders::Make);
}

DataLocationResult resolve_location(const LocationContext& context, const DataLocation& location,
                                    MissingFolders missing) {
  DataLocationResult result;
  const std::string full = location.data_drive.substr(0, 1) + ":\\" + location.data_path;
  result.dos_text = full.substr(0, full.find(' '));

  const char drive = location.data_drive.empty() ? '\0' : location.data_drive[0];
  if (drive == '\0') {
    return refused(result, LocationStatus::NeverWritten, "The data drive and path have never been set up.");
  }
  if (drive == ' ') return refused(result, LocationStatus::BlankDrive, "No data drive is set.");
  const char letter = ascii_upper(drive);
  if (letter < 'A' || letter > 'Z') {
    return refused(result, LocationStatus::UnusableDrive,
                   "The data drive " + cp437_to_utf8(std::string(1, drive)) + " cannot be used: it is not a letter.");
  }

  const std::string_view path = result.dos_text.size() > 3 ? std::string_view(result.dos_text).substr(3) : "";
  if (const auto why = untypeable(location)) {
    return refused(result, LocationStatus::UnusablePath,
                   "The data path " + trim_trailing_blanks(cp437_to_utf8(printable(path))) +
                       " cannot be used: LXDRIVE.DAT is damaged (" + *why + ").");
  }
  const PathSplit split = split_dos_path(path);
  if (split.status == LocationStatus::EmptyPath) {
    return refused(result, split.status, "No data path is set below drive " + std::string(1, letter) + ":.");
  }
  if (split.status != LocationStatus::Ready) {
    return refused(result, split.status,
                   "The data path " + trim_trailing_blanks(cp437_to_utf8(path)) + " cannot be used" +
                       std::string(split.why) + ".");
  }

  std::error_code error;
  std::filesystem::path folder;
  const auto mapped = context.setting ? context.setting("LX_DRIVE_" + std::string(1, letter)) : std::nullopt;
  if (mapped && !mapped->empty()) {
    folder = *mapped;
    // A drive mapped to a share that is not there must not quietly become a
    // local folder: the data would be written to the wrong place.
    if (!std::filesystem::is_directory(folder, error)) {
      return refused(result, LocationStatus::DriveMissing,
                     "Drive " + std::string(1, letter) + ": (" + folder.string() + ") is not available.");
    }
  } else {
    folder = context.program_directory / std::string(1, letter);
    if (missing == MissingFolders::Make) make_folders_quietly(folder);
    if (missing == MissingFolders::Report && !std::filesystem::exists(folder, error)) {
      return folder_missing(result, folder, split.components);
    }
    if (!std::filesystem::is_directory(folder, error)) {
      return refused(result, LocationStatus::CannotCreate,
                     "The folder for drive " + std::string(1, letter) + ": (" + folder.string() +
                         ") cannot be made.");
    }
  }

  for (std::size_t index = 0; index < split.components.size(); ++index) {
    const std::string name = cp437_to_utf8(split.components[index]);
    const auto existing = find_entry(folder, name);
    const std::filesystem::path next = existing ? *existing : folder / name;
    if (!existing && missing == MissingFolders::Report) {
      return folder_missing(result, folder, std::span(split.components).subspan(index));
    }
    if (!existing) make_folders_quietly(next);
    if (!std::filesystem::is_directory(next, error)) {
      return refused(result, LocationStatus::CannotCreate,
                     "The data folder " + next.string() + " cannot be made or is not a folder.");
    }
    folder = next;
  }
  result.status = LocationStatus::Ready;
  result.directory = folder;
  return result;
}

std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view name) {
  const auto existing = find_entry(directory, std::string(name));
  std::error_code error;
  if (existing && !std::filesystem::is_directory(*existing, error)) return *existing;
  return directory / name;
}

}  // namespace lx::data
