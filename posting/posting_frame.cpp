// The program's frame, named once for every step that draws it.

#include "posting/posting_session.h"

namespace lx::posting {
namespace {
constexpr std::string_view kTitle = " From Main Menu Section #3 ver 2.39 ";
}  // namespace

ProgramFrame program_frame() { return {{2, 2, 24, 78, 2, 15, 7, 0, 0}, kTitle}; }

ProgramFrame warning_frame() { return {{2, 2, 24, 78, 2, 15, 7, 0, 1}, kTitle}; }

ProgramFrame advice_frame() { return {{2, 2, 24, 78, 2, 11, 1, 0, 0}, kTitle}; }

}  // namespace lx::posting
