#!/usr/bin/env bash
# Makes the screenshots of docs/screenshots/ (which the README shows and the
# software-centre entry names): the program of build/bin runs on an X server
# of its own (Xvfb) on a register of real draws with a few slips, and the
# draws, bets, statistics and prizes windows are grabbed in English and in
# Portuguese.
#
#   scripts/screenshots.sh [RESULTS_CSV | fetch]
#
# RESULTS_CSV is the operator's results export (default: the first CSV of
# ../shared/data/); "fetch" downloads the whole history instead. A developer
# tool run by hand: it needs xvfb, xdotool, x11-apps (xwd) and netpbm.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${SORTEIRA_BIN_DIR:-build/bin}
out=docs/screenshots
source=${1:-}
if [ -z "$source" ]; then
  source=$(ls ../shared/data/*.csv 2> /dev/null | head -n1 || true)
  [ -n "$source" ] || { echo "screenshots.sh: no results file given, none in ../shared/data/" >&2; exit 2; }
fi
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng; do
  command -v "$tool" > /dev/null ||
    { echo "screenshots.sh: $tool is missing (apt-get install xvfb xdotool x11-apps netpbm)" >&2; exit 1; }
done
[ -x "$bin/sorteira" ] || { echo "screenshots.sh: build the program first (scripts/build.sh)" >&2; exit 1; }

work=$(mktemp -d /tmp/sorteira-shots.XXXXXX)
xserver= pid=
cleanup() {
  for p in $pid $xserver; do kill "$p" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x960x24 3> "$work/display" 2> "$work/xvfb.log" &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The register: the real draws, and a few slips for the newest of them,
# entered before those draws' results so that the import books what they won
# (as it does for a player who enters slips before the draw).
slips=10
home=$work/home scratch=$work/scratch
if [ "$source" = fetch ]; then
  # The whole history, without slips (they need the draws' results file).
  "$bin/sorteira-datafile" init "$home" > /dev/null 2>&1
  "$bin/sorteira-datafile" fetch-results "$home"
else
  command -v python3 > /dev/null || { echo "screenshots.sh: python3 is missing" >&2; exit 1; }
  # The keys and dates the import gives the newest draws.
  "$bin/sorteira-datafile" init "$scratch" > /dev/null 2>&1
  "$bin/sorteira-datafile" import-results "$scratch" "$source" > /dev/null
  "$bin/sorteira-datafile" decrypt "$scratch/eurok.dll" "$work/draws.db" 2> /dev/null
  # The same register without its newest draws, then slips for them.
  "$bin/sorteira-datafile" init "$home" > /dev/null 2>&1
  python3 - "$source" "$work/older.csv" "$slips" << 'PY'
import sys
# The export lists the newest draws first, after its header.
source, older, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(source, encoding="utf-8") as f:
    lines = f.readlines()
with open(older, "w", encoding="utf-8") as f:
    f.writelines(lines[:1] + lines[1 + count:])
PY
  "$bin/sorteira-datafile" import-results "$home" "$work/older.csv" > /dev/null
  "$bin/sorteira-datafile" decrypt "$home/eurob.dll" "$work/bets.db" 2> /dev/null
  python3 - "$work/draws.db" "$work/bets.db" "$slips" << 'PY'
import datetime, random, sqlite3, sys
draws, bets, count = sqlite3.connect(sys.argv[1]), sqlite3.connect(sys.argv[2]), int(sys.argv[3])
rng = random.Random(2026)  # the same slips every time
price = 25000  # one simple bet, 2.50 euros, in ten-thousandths
newest = draws.execute("select Chave, Data, E1, E2, E3, E4, E5, ES1, ES2 from DrawsEuro"
                       " order by Data desc limit ?", (count,))
for key, day, *drawn in newest.fetchall():
    slip = f"Boletim 1 ({key})"
    columns = 5
    bets.execute("insert into BoletinsEuro (Chave, Nome, Multiplas, Custo) values (?, ?, 0, ?)",
                 (key, slip, columns * price))
    for column in range(1, columns + 1):
        numbers = rng.sample(range(1, 51), 5)
        stars = rng.sample(range(1, 13), 2)
        if column == 1:
            # A player who wins a small prize now and then: two or three of
            # the draw's numbers and one of its stars.
            hits = rng.sample(drawn[:5], rng.choice((2, 3)))
            numbers = hits + [n for n in numbers if n not in drawn[:5]][:5 - len(hits)]
            stars = [drawn[5]] + [s for s in stars if s not in drawn[5:]][:1]
        numbers, stars = sorted(numbers), sorted(stars)
        bets.execute("insert into ApostasEuro (Boletim, Nome, AN1, AN2, AN3, AN4, AN5, AS1, AS2)"
                     " values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     (slip, f"Aposta {column}", *numbers, *stars))
    # The week's expenses, as saving the slip in the bets window books them.
    date = datetime.date.fromisoformat(day[:10])
    week = date.isocalendar()[1]
    side = "EuroTerca" if date.weekday() == 1 else "EuroSexta"
    row = bets.execute("select ID from Gastos where Semana = ? and Mes = ? and Ano = ?",
                       (week, date.month, date.year)).fetchone()
    if row is None:
        bets.execute("insert into Gastos (Semana, Mes, Ano, EuroTerca, EuroSexta, Total)"
                     " values (?, ?, ?, 0, 0, 0)", (week, date.month, date.year))
    bets.execute(f"update Gastos set {side} = ?, Total = EuroTerca + EuroSexta - {side} + ?"
                 " where Semana = ? and Mes = ? and Ano = ?",
                 (columns * price, columns * price, week, date.month, date.year))
bets.commit()
PY
  "$bin/sorteira-datafile" encrypt --force "$work/bets.db" "$home/eurob.dll" 2> /dev/null
  # The newest draws come in now, and what the slips won is booked.
  "$bin/sorteira-datafile" import-results "$home" "$source"
fi

# Shows the main window in language LANG (1 Portuguese, 2 English), without
# the tip of the day, and grabs each working window into NAME-SUFFIX.png.
shoot() {
  local lang=$1 suffix=$2
  "$bin/sorteira-datafile" decrypt --settings --force "$home/sets.dll" "$work/sets.ini" 2> /dev/null
  sed -i -e "s/^Lang=.*/Lang=$lang/" -e 's/^TipDay=.*/TipDay=0/' -e 's/^Left=.*/Left=0/' \
    -e 's/^Top=.*/Top=0/' "$work/sets.ini"
  "$bin/sorteira-datafile" encrypt --settings --force "$work/sets.ini" "$home/sets.dll" 2> /dev/null
  SORTEIRA_HOME=$home SORTEIRA_SPLASH_MS=0 SORTEIRA_MESSAGES=stderr "$bin/sorteira" 2> "$work/run.log" &
  pid=$!
  for _ in $(seq 300); do
    grep -q "Sorteira: ready" "$work/run.log" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  grep -q "Sorteira: ready" "$work/run.log" || { cat "$work/run.log" >&2; exit 1; }
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "." | head -n1)
  xdotool windowmove "$window" 0 0 windowsize "$window" 1000 700
  sleep 1
  # Each window from the main window's menus: Ficheiro (Alt+F) holds the bets
  # and then the draws, Ver (Alt+V) the prizes and then the statistics. The
  # prizes are shown on their page of years and months (May 2026, when the slips were played)
  # and the statistics on their overview. A step is keys to press or a click
  # at X,Y of the window (where the control is in both languages).
  local name step
  for shot in "bets alt+f,Return" \
              "prizes alt+v,Return @390,96 @300,147 2,0,2,6,Return @575,165" \
              "statistics alt+v,Down,Return @500,53" \
              "draws alt+f,Down,Return"; do
    name=${shot%% *}
    xdotool windowfocus --sync "$window"
    for step in ${shot#* }; do
      if [ "${step:0:1}" = @ ]; then
        step=${step:1}
        xdotool mousemove --window "$window" "${step%,*}" "${step#*,}" click 1
      else
        # shellcheck disable=SC2046 # the keys are separate words
        xdotool key --delay 300 $(tr , ' ' <<< "$step")
      fi
      sleep 2
    done
    xdotool mousemove --window "$window" 995 695
    sleep 3
    xwd -silent -id "$window" | xwdtopnm 2> /dev/null | pnmtopng -compression 9 > "$out/$name-$suffix.png"
    echo "$out/$name-$suffix.png"
  done
  kill -TERM "$pid"
  wait "$pid" || true
  pid=
}

mkdir -p "$out"
shoot 2 en
shoot 1 pt
