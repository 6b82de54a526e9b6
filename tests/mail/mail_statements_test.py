"""lxtools mail statements through a real mail path.

The demo office's clients get their statements through msmtp, which relays
to an SMTP server on 127.0.0.1 started here; one recipient is refused by the
server. The messages are read back with the email package: From, Reply-To
and To as LXOFFICE.TXT and the contacts give them, the subject and text
filled in from LXMAIL.TXT, the attachment byte for byte the statement kept as
issued. A second run sends nothing; --again sends again; a dry run writes the
same messages as .eml files.
"""

import email
import email.policy
import os
import shutil
import socket
import subprocess
import sys
import tempfile

try:
    from aiosmtpd.controller import Controller
except ImportError:
    print("aiosmtpd is not installed (python3-aiosmtpd): skipped")
    sys.exit(77)

MSMTP = shutil.which("msmtp")
if MSMTP is None:
    print("msmtp is not installed (msmtp-mta): skipped")
    sys.exit(77)

BIN = os.environ.get("LX_BIN_DIR", os.path.join(os.path.dirname(__file__), "../../build/bin"))
REFUSED = "refuse@pinecrest.example"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


class Mailbox:
    """An SMTP server that keeps what it is given and refuses one recipient."""

    def __init__(self):
        self.received = []

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == REFUSED:
            return "550 5.1.1 No such mailbox here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.received.append((list(envelope.rcpt_tos), envelope.original_content))
        return "250 Message accepted"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def run(env, *words):
    result = subprocess.run([os.path.join(BIN, "lxtools"), *words], env=env, capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


def main():
    folder = tempfile.mkdtemp(prefix="lx-mail-")
    mailbox = Mailbox()
    port = free_port()
    controller = Controller(mailbox, hostname="127.0.0.1", port=port)
    controller.start()
    try:
        home = os.path.join(folder, "office")
        subprocess.run([os.path.join(BIN, "lxdemo-office"), home], check=True, capture_output=True)
        config = os.path.join(folder, "msmtprc")
        with open(config, "w") as out:
            out.write("defaults\nauth off\ntls off\n"
                      f"account default\nhost 127.0.0.1\nport {port}\nfrom accounts@abc-law.example\n")
        os.chmod(config, 0o600)
        env = dict(os.environ, LX_HOME=home, LX_DRIVE_C=os.path.join(home, "C"), LX_PAPER="Letter",
                   LX_SENDMAIL=f"{MSMTP} -C {config} -t -oi")
        # One client's address is one the server refuses.
        contacts = os.path.join(folder, "contacts.csv")
        with open(contacts, "w") as out:
            out.write(f"file_number,email\n1003,{REFUSED}\n")
        status, out, err = run(env, "import", "clients", contacts, "--apply")
        check(status == 0, f"the contacts imported: {out}{err}")

        clients = ["1001", "1002", "1003", "1004"]
        status, out, err = run(env, "mail", "statements", "--as-of", "2026-12-31", *clients)
        print(out, err)
        check(status == 1, "a failed send is exit status 1")
        check(f"1003  Pinecrest Builders Inc.  FAILED to {REFUSED}" in out, "the refused recipient is named")
        check("1004  Estate of Walter Brandt  not mailed: no e-mail address on file" in out,
              "a client without an address is listed")
        check("2 statements mailed, 1 without an e-mail address, 0 mailed before, 1 failed." in out, "the counts")
        check(len(mailbox.received) == 2, f"two messages arrived, not {len(mailbox.received)}")

        status, listing, _ = run(env, "statements", "--issued")
        kept = {}
        for line in listing.splitlines()[1:-1]:
            words = line.split()
            kept[words[3]] = (words[0], words[-1])  # file number: kept name, message id
        check(sorted(kept) == ["1001", "1002"], f"the two mailed are kept as issued: {listing}")

        expected = {"billing@harborview.example": ("1001", "Harbor View Dental Group", "2,450.75", "2027-01-14"),
                    "moneill@example.org": ("1002", "Margaret O'Neill", "180.00", "2027-01-30")}
        for recipients, content in mailbox.received:
            message = email.message_from_bytes(content, policy=email.policy.default)
            to = message["To"].addresses[0].addr_spec
            check(recipients == [to], f"sent to the address in To: {recipients} {to}")
            number, name, due, due_date = expected.get(to, ("?", "?", "?", "?"))
            check(message["From"].addresses[0].addr_spec == "accounts@abc-law.example", "From is the office's")
            check(message["From"].addresses[0].display_name == "AVERY, BROOKS & CHEN", "From names the office")
            check(message["Reply-To"].addresses[0].addr_spec == "accounts@abc-law.example", "Reply-To is the office's")
            check(message["Subject"] == f"Statement of account {number} as of 2026-12-31", message["Subject"])
            text = message.get_body(preferencelist=("plain",)).get_content()
            check(f"Dear {name}," in text and f"The balance due is {due}, payable by {due_date}." in text, text)
            attachments = list(message.iter_attachments())
            check(len(attachments) == 1, "one attachment")
            attachment = attachments[0]
            check(attachment.get_content_type() == "application/pdf", attachment.get_content_type())
            check(attachment.get_filename() == f"statement-{number}-2026-12-31.pdf", attachment.get_filename())
            kept_name, message_id = kept.get(number, ("", ""))
            check(message["Message-ID"] == message_id, f"the kept line has the message id {message['Message-ID']}")
            reissued = subprocess.run([os.path.join(BIN, "lxtools"), "statements", "--reissue", kept_name], env=env,
                                      capture_output=True).stdout
            check(attachment.get_content() == reissued and reissued.startswith(b"%PDF-"),
                  "the attachment is byte for byte the statement kept")

        # A second run sends nothing it sent before; the refused one is tried again and refused again.
        status, out, _ = run(env, "mail", "statements", "--as-of", "2026-12-31", *clients)
        check("1001  Harbor View Dental Group  already mailed on " in out, out)
        check("0 statements mailed, 1 without an e-mail address, 2 mailed before, 1 failed." in out, out)
        check(len(mailbox.received) == 2, "the second run sent nothing")
        status, out, _ = run(env, "mail", "statements", "--as-of", "2026-12-31", "--again", "1002")
        check(status == 0 and len(mailbox.received) == 3, f"--again mails it again: {out}")

        # The dry run writes the messages and sends nothing.
        dry = os.path.join(folder, "dry")
        status, out, _ = run(env, "mail", "statements", "--as-of", "2026-12-31", "--dry-run", dry, "1001", "1002")
        check(status == 0 and len(mailbox.received) == 3, f"a dry run sends nothing: {out}")
        with open(os.path.join(dry, "statement-1001-2026-12-31.eml"), "rb") as eml:
            message = email.message_from_binary_file(eml, policy=email.policy.default)
        check(message["To"].addresses[0].addr_spec == "billing@harborview.example", "the .eml is the message")
        check(next(message.iter_attachments()).get_content().startswith(b"%PDF-"), "the .eml carries the PDF")
    finally:
        controller.stop()
        shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("all went as expected")


main()
