#pragma once
// New client ledger records appended to the client file: every record is
// written before the count that makes it one of the file's, so a stop at any
// moment never leaves a counted record that holds nothing (the client
// program's adding and the file tool's import both come here).
//
// Many records at once (an import) are written in one write and put on the
// disk before the count; "LXIMPORT.RUN" beside the files says, from before
// the first byte until the count is on the disk, that the records past the
// count are such an unfinished append: never read, and cut away by the next
// import.

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "records/client_ledger.h"
#include "records/rate_record.h"

namespace lx::data {

inline constexpr std::string_view kClientImportMarkName = "LXIMPORT.RUN";

// Writes `record` as record `ledger_count` + 1, then the count raised by one.
void append_client(LedgerFile& ledger, RatesFile& rates, int ledger_count, const ClientLedger& record);

// Appends `records` after record `ledger_count` under the mark described
// above; the count is `ledger_count` + their number once this returns. The
// caller holds the office's lock alone. `before_count` (the new clients'
// contact details) runs once the records are on the disk and before the
// count, under the mark: a stop before the count leaves them for clients the
// office does not count yet, which the next import settles.
void append_clients(const std::filesystem::path& data_directory, LedgerFile& ledger, RatesFile& rates,
                    int ledger_count, std::span<const ClientLedger> records,
                    const std::function<void()>& before_count = {});

// An append stopped before its count was on the disk: the mark is there.
bool client_append_unfinished(const std::filesystem::path& data_directory);
// Cuts the client file back to `ledger_count` records and removes the mark,
// so the file is as the count says. The caller holds the office's lock alone.
void settle_unfinished_append(const std::filesystem::path& data_directory, LedgerFile& ledger, int ledger_count);

}  // namespace lx::data
