# Sourced by ./start.sh, ./test.sh and .ci/run: the Debian packages the suite
# needs, each with the file or command that shows it is installed, so that a
# fresh machine is told what to install in one line instead of failing inside
# CMake.
#   lx_missing_packages build [test]   prints the missing packages' names
#   lx_require_packages build [test]   installs them when run as root, else
#                                      names them in one apt-get line and exits

lx_package_installed() {
  case "$1" in
    cmake | g++ | pkg-config) command -v "$1" >/dev/null ;;
    libfontconfig-dev) [ -f /usr/include/fontconfig/fontconfig.h ] ;;
    libcairo2-dev) [ -f /usr/include/cairo/cairo-pdf.h ] ;;
    libpango1.0-dev) [ -f /usr/include/pango-1.0/pango/pangocairo.h ] ;;
    libgmime-3.0-dev) [ -f /usr/include/gmime-3.0/gmime/gmime.h ] ;;
    msmtp-mta) command -v msmtp >/dev/null && [ -e /usr/sbin/sendmail ] ;;
    python3-aiosmtpd) /usr/bin/python3 -c 'import aiosmtpd' >/dev/null 2>&1 ;;
    zlib1g-dev) [ -f /usr/include/zlib.h ] ;;
    libxlsxwriter-dev) [ -f /usr/include/xlsxwriter.h ] ;;
    python3-openpyxl) /usr/bin/python3 -c 'import openpyxl' 2>/dev/null ;;
    fonts-dejavu-core) [ -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] ;;
    libgtest-dev) [ -f /usr/include/gtest/gtest.h ] ;;
    poppler-utils) command -v pdftotext >/dev/null && command -v pdffonts >/dev/null ;;
    *) return 1 ;;
  esac
}

lx_missing_packages() {
  local group package
  local -a wanted=()
  for group in "$@"; do
    case "$group" in
      # The programs, the PDF printer's font and the library that finds it,
      # the compression library (the PDF's pages and the checksums), the
      # spreadsheet export's library, and the statement letters' typesetting
      # (Pango over cairo) and their e-mail (GMime).
      build) wanted+=(cmake g++ pkg-config libfontconfig-dev fonts-dejavu-core zlib1g-dev libxlsxwriter-dev libcairo2-dev
        libpango1.0-dev libgmime-3.0-dev) ;;
      # The tests, which read the PDF printouts and the spreadsheet back, and mail
      # statements through msmtp to an SMTP server of their own.
      test) wanted+=(libgtest-dev poppler-utils python3-openpyxl msmtp-mta python3-aiosmtpd) ;;
    esac
  done
  for package in "${wanted[@]}"; do
    lx_package_installed "$package" || printf '%s\n' "$package"
  done
}

lx_require_packages() {
  local -a missing
  mapfile -t missing < <(lx_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "Installing ${missing[*]} ..."
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    return 0
  fi
  echo "The suite needs packages this machine lacks. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
}
