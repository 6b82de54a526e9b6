/*
 * Prints a record's three texts on one row, with labels at fixed columns; the 31 columns between
 * "Name " and the next label hold a 30-character name and a blank.
 */
#include "clients/record_fields.h"

namespace lx::clients {

void show_record_texts(Host& host, int row, Colours labels, Colours values, const RecordTexts& texts) {
  say(host, row, 5, labels, "File ");
  say_stored_here(host, values, texts.file_number);
  say(host, row, 20, labels, "Name ");
  say_stored_here(host, values, texts.ledger_name);
  say(host, row, 56, labels, "Responsibility ");
  say_stored_here(host, values, texts.responsibility);
}

}  // namespace lx::clients
