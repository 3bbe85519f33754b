#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed program as a
# user would: the components come from the installed library folder and the
# data files go to the user's data folder, created on first start. Then builds
# the Debian package, checks what it holds and runs the tools from it, and
# has lintian judge it when lintian is there (PACKAGE: package or no-package).
#   install-test.sh BUILD_DIR WORK_DIR COMPONENT_DIR APP_ID PACKAGE
set -euo pipefail
build=$1 work=$2 components=$3 appid=$4 package=${5:-package}
rm -rf "$work"
mkdir -p "$work/home"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
pid= xserver=
trap 'for p in $pid $xserver; do kill "$p" 2> /dev/null || true; done' EXIT

icons=share/icons/hicolor
for f in bin/sorteira bin/sorteira-datafile bin/sorteira-report bin/sorteira-wheel \
         "$components/Tavorin.so" "$components/Brenvik.so" \
         "share/applications/$appid.desktop" "share/metainfo/$appid.metainfo.xml" \
         $icons/scalable/apps/sorteira.svg \
         $icons/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/sorteira.png \
         share/man/man1/{sorteira,sorteira-datafile,sorteira-report,sorteira-wheel}.1.gz \
         share/doc/sorteira/copyright share/doc/sorteira/changelog.Debian.gz; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ ! -e "$prefix/bin/sorteira-sign" ] || fail "the maker's signing tool was installed"
for size in 16 32 48 64 128 256; do
  file "$prefix/$icons/${size}x${size}/apps/sorteira.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done
desktop-file-validate "$prefix/share/applications/$appid.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$appid.metainfo.xml" > "$work/metainfo.log" ||
  { cat "$work/metainfo.log" >&2; fail "the metainfo does not validate"; }
grep -qxF "  <id>$appid</id>" "$prefix/share/metainfo/$appid.metainfo.xml" || fail "metainfo id"
# Every screenshot the entry names is one of the source tree's, which the home
# page serves.
shots=$(sed -n 's|.*/screenshots/\([^<]*\)</image>|\1|p' "$prefix/share/metainfo/$appid.metainfo.xml")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for shot in $shots; do
  file "$(dirname "$0")/../../docs/screenshots/$shot" | grep -q "PNG image data" ||
    fail "the metainfo names screenshots/$shot, which docs/screenshots/ does not hold"
done
# Every manual page reads without a warning of the formatter.
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
MANPATH=$prefix/share/man man -P cat sorteira-datafile 2> /dev/null | grep -q "import-results \[--replace\] \[--language CODE\] DIR FILE" ||
  fail "man sorteira-datafile"

# The command-line conventions, with no display anywhere: help on the
# standard output with status 0, the version, and a usage error with 2.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home")
for tool in sorteira sorteira-datafile sorteira-report sorteira-wheel; do
  out=$("${no_display[@]}" "$prefix/bin/$tool" --help 2> "$work/err.log") || fail "$tool --help"
  grep -q "^Usage:" <<< "$out" || fail "$tool --help printed: $out"
  [ ! -s "$work/err.log" ] || fail "$tool --help wrote to the error output"
  out=$("${no_display[@]}" "$prefix/bin/$tool" --version) || fail "$tool --version"
  grep -qE "^$tool [0-9]+\.[0-9]+\.[0-9]+ \(build [0-9]+\)$" <<< "$out" || fail "$tool --version: $out"
done
status=0
"${no_display[@]}" "$prefix/bin/sorteira-datafile" --no-such-option > "$work/out.log" 2> "$work/err.log" ||
  status=$?
[ "$status" -eq 2 ] && [ ! -s "$work/out.log" ] && grep -q "sorteira-datafile --help" "$work/err.log" ||
  fail "a usage error: status $status, $(cat "$work/err.log")"
status=0
"${no_display[@]}" "$prefix/bin/sorteira" > "$work/out.log" 2> "$work/err.log" || status=$?
[ "$status" -eq 1 ] && grep -q "there is no display" "$work/err.log" ||
  fail "a start without a display: status $status, $(cat "$work/err.log")"
[ ! -e "$work/home/.local" ] || fail "--help, --version or a start without display touched the data folder"

# A user's session: nothing of the build's environment.
as_user=(env -u SORTEIRA_HOME -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen
         SORTEIRA_SPLASH_MS=0 SORTEIRA_MESSAGES=stderr)
data=$work/home/.local/share/Sorteira

where=$("${as_user[@]}" "$prefix/bin/sorteira-datafile" where) || fail "where: $where"
grep -qxF "data: $data" <<< "$where" || fail "data folder: $where"
grep -qxF "Tavorin: $prefix/$components/Tavorin.so" <<< "$where" || fail "component: $where"
grep -qxF "Brenvik: $prefix/$components/Brenvik.so" <<< "$where" || fail "component: $where"
# Commands that only read create nothing, and say how to start.
status=0
"${as_user[@]}" "$prefix/bin/sorteira-report" all-keys pdf "$work/keys.pdf" 2> "$work/err.log" ||
  status=$?
[ "$status" -eq 1 ] && grep -q "Start Sorteira once" "$work/err.log" ||
  fail "a report before the first start: status $status, $(cat "$work/err.log")"
[ ! -e "$data" ] || fail "where or a report made the data folder"

# The first start writes empty data files; a normal end writes them back and
# removes the work folder.
"${as_user[@]}" "$prefix/bin/sorteira" 2> "$work/run.log" &
pid=$!
for _ in $(seq 200); do
  grep -q "Sorteira: ready" "$work/run.log" && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
grep -q "Sorteira: ready" "$work/run.log" || { cat "$work/run.log" >&2; fail "no main window"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { cat "$work/run.log" >&2; fail "exit status $status"; }
for f in eurok.dll eurob.dll sets.dll; do
  [ -s "$data/$f" ] || fail "$data/$f missing after the first run"
done
[ ! -e "$data/@" ] || fail "work folder left behind"
[ ! -e "$prefix/bin/eurok.dll" ] || fail "data written beside the installed executable"

# On an X display the main window belongs to the desktop entry: its WM_CLASS
# class is the entry's StartupWMClass, and it carries the program's icon, so
# a dock shows one launcher with the right picture. Needs Xvfb and xprop.
if command -v Xvfb > /dev/null && command -v xprop > /dev/null && command -v xwininfo > /dev/null; then
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$work/display" 2> "$work/xvfb.log" &
  xserver=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  on_x=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u SORTEIRA_HOME -u XDG_DATA_HOME
        HOME="$work/home" DISPLAY=":$(head -n1 "$work/display")" SORTEIRA_SPLASH_MS=0
        SORTEIRA_MESSAGES=stderr)
  # Under AddressSanitizer the X keyboard library's strndup of a counted,
  # unterminated name trips the strict string check; the count is respected.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    on_x+=(ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0")
  fi
  "${on_x[@]}" "$prefix/bin/sorteira" 2> "$work/x.log" &
  pid=$!
  for _ in $(seq 200); do
    grep -q "Sorteira: ready" "$work/x.log" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  grep -q "Sorteira: ready" "$work/x.log" || { cat "$work/x.log" >&2; fail "no main window on X"; }
  wmclass=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$appid.desktop")
  [ -n "$wmclass" ] || fail "the desktop entry names no StartupWMClass"
  # The main window is the top-level window of the program whose title
  # starts with the program's name ("Sorteira - O programa").
  "${on_x[@]}" xwininfo -root -children > "$work/windows.txt"
  window=$(sed -n 's/^ *\(0x[0-9a-f]*\) "Sorteira - [^"]*": (.*/\1/p' "$work/windows.txt")
  [ "$(wc -w <<< "$window")" -eq 1 ] || { cat "$work/windows.txt" >&2; fail "no single main window"; }
  class=$("${on_x[@]}" xprop -id "$window" WM_CLASS)
  [ "$class" = "WM_CLASS(STRING) = \"sorteira\", \"$wmclass\"" ] ||
    fail "WM_CLASS: $class, the entry's StartupWMClass: $wmclass"
  "${on_x[@]}" xprop -id "$window" _NET_WM_ICON > "$work/icon.txt"
  for size in 16 32 48 64 128; do
    grep -q "Icon ($size x $size)" "$work/icon.txt" ||
      fail "the main window's _NET_WM_ICON has no $size x $size picture: $(head -c 300 "$work/icon.txt")"
  done
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || { cat "$work/x.log" >&2; fail "exit status $status on X"; }
  kill "$xserver" 2> /dev/null || true
  wait "$xserver" 2> /dev/null || true
  xserver=
else
  echo "install test: no Xvfb or xprop, the window's WM_CLASS and icon are not checked" >&2
fi

# The data-file tool finds the same folder and keeps what is there.
if "${as_user[@]}" "$prefix/bin/sorteira-datafile" init 2> "$work/init.log"; then
  fail "init replaced existing files"
fi
if [ "$package" != package ]; then
  rm -rf "$work"
  echo "install test passed (no package)"
  exit 0
fi

# The Debian package: what it holds, no maintainer scripts (the components are
# private libraries: no ldconfig), and its tools run from it.
(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/sorteira_*.deb)
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm triggers; do
  [ ! -e "$work/control/$script" ] || fail "the package has a $script"
done
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/sorteira "usr/$components/Tavorin.so" usr/share/doc/sorteira/copyright \
         usr/share/man/man1/sorteira-datafile.1.gz "usr/share/metainfo/$appid.metainfo.xml"; do
  [ -e "$work/root/$f" ] || fail "the package lacks /$f"
done
where=$("${as_user[@]}" "$work/root/usr/bin/sorteira-datafile" where) || fail "packaged where: $where"
grep -qxF "Tavorin: $work/root/usr/$components/Tavorin.so" <<< "$where" || fail "packaged: $where"
if command -v lintian > /dev/null; then
  # initial-upload-closes-no-bugs: the package is not uploaded to Debian, so
  # its first changelog entry closes no request-for-packaging bug.
  lintian --allow-root --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
    "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }
fi
rm -rf "$work"
echo "install test passed"
