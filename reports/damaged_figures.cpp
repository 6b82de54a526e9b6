/*
 * Finds balances and a flag amount that are not finite and tells the operator before a report goes
 * on. damaged_balances() collects the findings, named_findings() shortens them to fit a notice,
 * and tell_damaged_figures() shows the flag amount's notice first, then that of the balances. The
 * two are independent: either, both or neither may appear.
 */
#include "reports/damaged_figures.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "screens/setup_notice.h"
#include "records/rate_record.h"

namespace lx {

namespace {

// The notice holds about this many findings before its window would leave
// the screen; the rest are counted, and the file check lists them all.
constexpr std::size_t kMostNamed = 4;

std::string named_findings(const std::vector<data::Finding>& findings) {
  std::string text;
  for (std::size_t i = 0; i < findings.size() && i < kMostNamed; ++i) {
    if (!text.empty()) text += " ";
    text += data::finding_line(findings[i]) + ".";
  }
  // With six findings, four are named and the text ends with "2 more"; with four or fewer nothing
  // is added.
  if (findings.size() > kMostNamed) {
    text += " " + std::to_string(findings.size() - kMostNamed) +
            " more balances are damaged too: lxtools check names them all.";
  }
  return text;
}

}  // namespace

bool balance_is_damaged(const data::ClientLedger& client) { return !std::isfinite(client.balance_due); }

std::vector<data::Finding> damaged_balances(std::span<const data::ClientLedger> clients) {
  std::vector<data::Finding> findings;
  for (std::size_t i = 0; i < clients.size(); ++i) {
    // Records are numbered from 1 and the span from 0, hence i + 1. A sound balance yields no
    // finding and is passed over.
    if (auto finding = data::figure_not_finite(data::kLedgerFileName, static_cast<std::int64_t>(i + 1), "balance_due",
                                               clients[i].balance_due, Precision::Double)) {
      findings.push_back(*finding);
    }
  }
  return findings;
}

void tell_damaged_figures(Host& host, std::span<const data::ClientLedger> clients, float flag_amount) {
  if (auto flag = data::figure_not_finite(data::kRatesFileName, data::kRatesRecord, "flag_amount", flag_amount,
                                          Precision::Single)) {
    // A damaged flag amount does not end the function: the balances are still examined after this
    // notice.
    tell_operator_data_problem(host, kDataFileProblemTitle, data::finding_line(*flag) + ".",
                               "No balance is marked over the limit until the Client's Bill Flag Amount is typed "
                               "again in the rates (line 5 of item 2).",
                               kGoOnKeyHint);
  }
  const std::vector<data::Finding> findings = damaged_balances(clients);
  if (findings.empty()) return;
  tell_operator_data_problem(host, kDataFileProblemTitle, named_findings(findings),
                             "Such a client is listed in every choice, its balance shown as DAMAGED and never "
                             "over the limit, until it is corrected in item 1 (the client's financial data).",
                             kGoOnKeyHint);
}

}  // namespace lx
