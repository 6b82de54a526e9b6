#pragma once
// The texts of a help window, the one shape every program's help is
// declared in: each text where it goes, its words and its colours.

#include <optional>
#include <span>
#include <string_view>

#include "screens/screen_text.h"

namespace lx {

class Host;

struct HelpText {
  int row;
  int col;
  std::string_view text;
  // None: painted in the colours of the text before it (or those in force).
  std::optional<Colours> colours = std::nullopt;
};

// Whether the cursor is taken to the start of the next row after each text,
// for a help shown while the cursor must never stay in its window.
enum class AfterEachText { StayPut, EndLine };

void paint_help_texts(Host& host, std::span<const HelpText> texts, AfterEachText after = AfterEachText::StayPut);

}  // namespace lx
