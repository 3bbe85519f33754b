#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed program as a
# user would: the components come from the installed library folder and the
# data files go to the user's data folder, created on first start.
#   install-test.sh BUILD_DIR WORK_DIR LIBDIR
set -euo pipefail
build=$1 work=$2 libdir=$3
rm -rf "$work"
mkdir -p "$work/home"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
pid=
trap '[ -z "$pid" ] || kill "$pid" 2> /dev/null || true' EXIT

for f in bin/sorteira bin/sorteira-datafile bin/sorteira-report "$libdir/sorteira/Tavorin.so" "$libdir/sorteira/Brenvik.so" \
         share/applications/sorteira.desktop share/icons/hicolor/scalable/apps/sorteira.svg; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/sorteira.desktop"
fi

# A user's session: nothing of the build's environment.
as_user=(env -u SORTEIRA_HOME -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen
         SORTEIRA_SPLASH_MS=0 SORTEIRA_MESSAGES=stderr)
data=$work/home/.local/share/Sorteira

where=$("${as_user[@]}" "$prefix/bin/sorteira-datafile" where) || fail "where: $where"
grep -qxF "data: $data" <<< "$where" || fail "data folder: $where"
grep -qxF "Tavorin: $prefix/$libdir/sorteira/Tavorin.so" <<< "$where" || fail "component: $where"
grep -qxF "Brenvik: $prefix/$libdir/sorteira/Brenvik.so" <<< "$where" || fail "component: $where"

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

# The data-file tool finds the same folder and keeps what is there.
if "${as_user[@]}" "$prefix/bin/sorteira-datafile" init 2> "$work/init.log"; then
  fail "init replaced existing files"
fi
rm -rf "$work"
echo "install test passed"
