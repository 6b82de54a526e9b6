#pragma once
// Leaving one program of the suite for another: the console goes back to its
// starting colours and modes first, so the next program starts from them.

#include <string_view>

#include "platform/suite_programs.h"

namespace lx {

class Host;


[[noreturn]] void switch_to_program(Host& host, std::string_view program);
[[noreturn]] void return_to_main_menu(Host& host);

}  // namespace lx
