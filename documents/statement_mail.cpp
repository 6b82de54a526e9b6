/*
 * Turns a StatementMail into the bytes of a MIME message and the message id it carries. The
 * headers are set first; then a multipart/mixed body, the text followed by the PDF, is hung on the
 * message, which is encoded and written to a memory stream whose bytes are copied out. GMime
 * containers take their own reference to what is added, so the Owned pointers here can drop theirs
 * on return.
 */
#include "documents/statement_mail.h"

#include <gmime/gmime.h>

#include <memory>

namespace lx::documents {
namespace {

// The domain of an address, for the message id; "localhost" when it has none.
std::string domain_of(const std::string& address) {
  const std::size_t at = address.rfind('@');
  return at == std::string::npos || at + 1 == address.size() ? "localhost" : address.substr(at + 1);
}

// Drops a GObject reference when it goes.
struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
// Takes over the one reference that a GMime constructor returns; unique_ptr skips the deleter when
// it holds null.
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

}  // namespace

BuiltMail build_statement_mail(const StatementMail& mail) {
  g_mime_init();  // counted: every call after the first only counts
  Owned<GMimeMessage> message(g_mime_message_new(TRUE));
  g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, mail.from_name.c_str(), mail.from_address.c_str());
  // Reply-To is written either way; an empty or identical reply_to falls back to the From address.
  if (!mail.reply_to.empty() && mail.reply_to != mail.from_address) {
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_REPLY_TO, mail.from_name.c_str(), mail.reply_to.c_str());
  } else {
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_REPLY_TO, mail.from_name.c_str(), mail.from_address.c_str());
  }
  g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, mail.to_name.c_str(), mail.to_address.c_str());
  g_mime_message_set_subject(message.get(), mail.subject.c_str(), "utf-8");
  // The cast to int drops any fraction of the second. The message takes its own reference to the
  // date, so ours is released straight after.
  GDateTime* date = g_date_time_new_local(mail.sent.year, mail.sent.month, mail.sent.day, mail.sent.hour,
                                          mail.sent.minute, static_cast<gdouble>(static_cast<int>(mail.sent.second)));
  g_mime_message_set_date(message.get(), date);
  g_date_time_unref(date);
  char* id = g_mime_utils_generate_message_id(domain_of(mail.from_address).c_str());
  g_mime_message_set_message_id(message.get(), id);
  BuiltMail built;
  // GMime wants the id without angle brackets and adds them in the header, so they are added here
  // too, to match what is sent. The text is copied before id is freed.
  built.message_id = "<" + std::string(id) + ">";
  g_free(id);

  Owned<GMimeMultipart> parts(g_mime_multipart_new_with_subtype("mixed"));
  Owned<GMimeTextPart> body(g_mime_text_part_new_with_subtype("plain"));
  g_mime_text_part_set_text(body.get(), mail.text.c_str());
  g_mime_multipart_add(parts.get(), GMIME_OBJECT(body.get()));

  Owned<GMimePart> attachment(g_mime_part_new_with_type("application", "pdf"));
  g_mime_part_set_filename(attachment.get(), mail.attachment_name.c_str());
  // The memory stream holds raw PDF bytes, which is what the default encoding on the wrapper
  // declares. The base64 set on the part is applied when the message is written.
  Owned<GMimeStream> pdf(g_mime_stream_mem_new_with_buffer(mail.attachment.data(), mail.attachment.size()));
  Owned<GMimeDataWrapper> content(g_mime_data_wrapper_new_with_stream(pdf.get(), GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(attachment.get(), content.get());
  g_mime_part_set_content_encoding(attachment.get(), GMIME_CONTENT_ENCODING_BASE64);
  g_mime_multipart_add(parts.get(), GMIME_OBJECT(attachment.get()));
  g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(parts.get()));
  // Every part 7-bit safe, as any mail path carries it.
  g_mime_object_encode(GMIME_OBJECT(message.get()), GMIME_ENCODING_CONSTRAINT_7BIT);

  Owned<GMimeStream> out(g_mime_stream_mem_new());
  g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), nullptr, out.get());
  // The array still belongs to the stream, so its bytes are copied while out is alive, by length
  // because they need not end in a zero.
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
  built.bytes.assign(reinterpret_cast<const char*>(bytes->data), bytes->len);
  return built;
}

}  // namespace lx::documents
