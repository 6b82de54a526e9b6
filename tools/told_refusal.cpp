// The office's refusal on a command's standard error.

#include <ostream>

#include "tools/commands.h"
#include "tools/office/office_refusal.h"
#include "tools/visible_text.h"

namespace lx::tools {

bool tell_office_refusal(const OfficeView& office, std::ostream& err, std::string_view command) {
  const std::optional<OfficeRefusal> refusal = office_refusal(office);
  if (refusal) err << "lxtools: " << command << ": " << visible_text(refusal->text()) << "\n";
  return refusal.has_value();
}

}  // namespace lx::tools
