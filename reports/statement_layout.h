#pragma once
// A client's statement of account laid out as printed lines (UTF-8).

#include <string>
#include <vector>

#include "books/account_statement.h"

namespace lx {

// The statement's lines: the office's heading, the client, the period, the
// lines brought forward and posted with the running balance, the balance due
// and its aging.
std::vector<std::string> statement_text(const std::vector<std::string>& office_heading,
                                        const data::ClientAccount& account, const data::Statement& statement);

}  // namespace lx
