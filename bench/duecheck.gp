# SPDX-License-Identifier: GPL-3.0-or-later
# The due check's cost against the number of reminders, from bench_duecheck --data (columns:
# rows, min, median, max of a check with nothing due, one indexed lookup, and a check with 10
# due, in ms). Called by bench/run. A file with no reminders besides the due ones is drawn at 100.
set terminal pngcairo size 720,420 font "sans,10"
set output out
set title "Minute due check against the number of reminders"
set xlabel "reminders (one-off and weekly) besides the due ones"
set ylabel "milliseconds per check"
set logscale xy
set xtics ("0" 100, "1k" 1000, "10k" 10000, "100k" 100000, "1M" 1000000)
set xrange [70:1400000]
set grid
set key top left
x(rows) = rows < 100 ? 100 : rows
plot data using (x($1)):3:2:4 with yerrorlines lw 2 title "check, nothing due (median, min to max)", \
     data using (x($1)):6 with linespoints lw 1 title "check, 10 due (median)", \
     data using (x($1)):5 with linespoints lw 1 dt 2 title "one indexed lookup", \
     data using (x($1)):($5*10) with lines lw 1 dt 3 title "10 x the lookup (target)"
