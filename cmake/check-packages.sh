#!/bin/sh
# Usage: check-packages.sh PACKAGE... [--root-only PACKAGE...]
# Makes sure that what the named Debian packages provide is there. Each package
# is looked for by what it provides (a command on the PATH, a pkg-config module,
# a file), so a system without dpkg, or with the tools installed another way,
# passes when it has everything. As root with apt-get the missing packages are
# installed; otherwise the missing tools and libraries are named with the Debian
# line that installs them, and the script fails. The packages after --root-only
# serve tests that only run as root: they are installed as root and otherwise
# not asked for (those tests are skipped and say why).

command_found() {
  command -v "$1" >/dev/null 2>&1
}

module_found() {
  pkg-config --exists "$1" 2>/dev/null
}

dpkg_installed() {
  case $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) in
    *" ok installed") return 0 ;;
  esac
  return 1
}

# The compiler CMake takes: $CXX when set, else c++, g++ or clang++.
compiler_found() {
  if [ -n "${CXX:-}" ]; then
    command_found "${CXX%% *}"
  else
    command_found c++ || command_found g++ || command_found clang++
  fi
}

# clang's libFuzzer runtime: a fuzz target links.
fuzzer_found() {
  command_found clang++ || return 1
  out=$(mktemp) || return 1
  printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' |
    clang++ -fsanitize=fuzzer -x c++ - -o "$out" >/dev/null 2>&1
  status=$?
  rm -f "$out"
  return $status
}

# Sets $what to what the package provides, for the message, and succeeds when
# it is found. A package not named here stands for the command of its name, or
# for itself where dpkg says it is installed.
found() {
  case $1 in
    cmake) what="CMake (cmake)"; command_found cmake ;;
    g++) what="a C++ compiler (${CXX:-c++, g++ or clang++})"; compiler_found ;;
    make) what="make"; command_found make ;;
    pkg-config) what="pkg-config"; command_found pkg-config ;;
    libncurses-dev) what="ncursesw (pkg-config module ncursesw)"; module_found ncursesw ;;
    nlohmann-json3-dev) what="JSON for Modern C++ (pkg-config module nlohmann_json)"; module_found nlohmann_json ;;
    libgtest-dev) what="GoogleTest (pkg-config module gtest)"; module_found gtest ;;
    libgmock-dev) what="GoogleMock (pkg-config module gmock)"; module_found gmock ;;
    libbenchmark-dev) what="Google Benchmark (pkg-config module benchmark)"; module_found benchmark ;;
    tmux) what="tmux"; command_found tmux ;;
    groff-base) what="groff"; command_found groff ;;
    xvfb) what="Xvfb"; command_found Xvfb ;;
    python3) what="Python 3 (python3)"; command_found python3 ;;
    bash-completion)
      what="bash-completion (/usr/share/bash-completion/bash_completion)"
      [ -f /usr/share/bash-completion/bash_completion ] ;;
    clang) what="clang (clang++)"; command_found clang++ ;;
    libclang-rt-dev) what="clang's libFuzzer runtime (clang++ -fsanitize=fuzzer)"; fuzzer_found ;;
    cups-daemon) what="the CUPS server (/usr/sbin/cupsd)"; [ -x /usr/sbin/cupsd ] ;;
    cups-client)
      what="the CUPS clients (lp, lpstat, /usr/sbin/lpadmin)"
      command_found lp && command_found lpstat && [ -x /usr/sbin/lpadmin ] ;;
    dpkg-dev)
      what="dpkg-shlibdeps, dpkg-buildflags and dpkg-parsechangelog (dpkg-dev)"
      command_found dpkg-shlibdeps && command_found dpkg-buildflags &&
        command_found dpkg-parsechangelog ;;
    lintian) what="lintian"; command_found lintian ;;
    man-db) what="man"; command_found man ;;
    locales)
      what="localedef with the locale sources (/usr/share/i18n)"
      command_found localedef && [ -e /usr/share/i18n/locales/en_US ] &&
        [ -e /usr/share/i18n/charmaps/ISO-8859-1.gz ] ;;
    tzdata) what="time zone data (/usr/share/zoneinfo)"; [ -e /usr/share/zoneinfo/Pacific/Kiritimati ] ;;
    *)
      what=$1
      command_found "$1" || dpkg_installed "$1" ;;
  esac
}

needed=""     # the packages not found, before --root-only
root_only=""  # and after it
what_list=""  # what the needed ones provide
after=""
for p in "$@"; do
  if [ "$p" = --root-only ]; then
    after=yes
  elif found "$p"; then
    :
  elif [ -n "$after" ]; then
    root_only="$root_only $p"
  else
    needed="$needed $p"
    what_list="$what_list
  $what"
  fi
done
[ -z "$needed$root_only" ] && exit 0

# The root-only packages come without the packages they only recommend: the
# tests need the programs, not the services (avahi, cups-browsed) around them.
if [ "$(id -u)" = 0 ] && command_found apt-get; then
  echo "Installing:$needed$root_only"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || exit
  if [ -n "$needed" ]; then apt-get install -y -qq $needed || exit; fi
  if [ -n "$root_only" ]; then apt-get install -y -qq --no-install-recommends $root_only || exit; fi
  exit 0
fi
[ -z "$needed" ] && exit 0
echo "Not found:$what_list" >&2
echo "On Debian they come with: sudo apt-get install -y$needed" >&2
exit 1
