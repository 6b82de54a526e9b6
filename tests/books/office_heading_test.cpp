// LXOFFICE.TXT: the heading lines as the office typed them, and beside them
// the settings a statement to pay from needs; a file from before those
// settings reads as it did.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "books/office_heading.h"

namespace lx::data {
namespace {

TEST(OfficeHeading, AFileOfOnlyHeadingLinesReadsAsItDid) {
  const OfficeHeading heading = parse_office_heading(
      "; notes\r\nHARBOR LAW\r\n12 Quay Street, Portsmouth\r\nTelephone: 555 0100\r\nE-mail: desk@harbor.example\r\n\r\n");
  EXPECT_EQ(heading.lines, (std::vector<std::string>{"HARBOR LAW", "12 Quay Street, Portsmouth", "Telephone: 555 0100",
                                                     "E-mail: desk@harbor.example"}));
  EXPECT_EQ(heading.name(), "HARBOR LAW");
  EXPECT_EQ(heading.terms_days, kDefaultTermsDays);
  EXPECT_TRUE(heading.payment.empty());
  // The heading's e-mail is where the statements come from and the answers go.
  EXPECT_EQ(heading.mail_from, "desk@harbor.example");
  EXPECT_EQ(heading.reply_to, "desk@harbor.example");
  EXPECT_TRUE(heading.problems.empty());
}

TEST(OfficeHeading, TheSettingsAreReadBesideTheHeading) {
  const OfficeHeading heading = parse_office_heading(
      "HARBOR LAW\n"
      "terms_days = 14\n"
      "payment = Bank: First Harbor, account 1234 5678\n"
      "payment=Quote your file number\n"
      "mail_from = billing@harbor.example\n"
      "reply_to = ann@harbor.example\n"
      "Terms and conditions = see the back\n");  // not a setting: a heading line
  EXPECT_EQ(heading.lines, (std::vector<std::string>{"HARBOR LAW", "Terms and conditions = see the back"}));
  EXPECT_EQ(heading.terms_days, 14);
  EXPECT_EQ(heading.payment, (std::vector<std::string>{"Bank: First Harbor, account 1234 5678", "Quote your file number"}));
  EXPECT_EQ(heading.mail_from, "billing@harbor.example");
  EXPECT_EQ(heading.reply_to, "ann@harbor.example");
}

TEST(OfficeHeading, TermsThatAreNoNumberOfDaysAreNamedWithTheirLine) {
  for (const char* terms : {"thirty", "-1", "400", "14 days"}) {
    SCOPED_TRACE(terms);
    const OfficeHeading heading = parse_office_heading(std::string("NAME\nterms_days = ") + terms + "\n");
    ASSERT_EQ(heading.problems.size(), 1U);
    EXPECT_EQ(heading.problems.front(),
              std::string("LXOFFICE.TXT line 2: terms_days \"") + terms + "\" is not 0 to 365 days");
    EXPECT_EQ(heading.terms_days, kDefaultTermsDays);
  }
}

}  // namespace
}  // namespace lx::data
