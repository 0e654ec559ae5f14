# SPDX-License-Identifier: GPL-3.0-or-later
# The due check's cost against the number of reminders, from bench_duecheck --data (columns:
# rows, min, median, max in ms, one indexed lookup in ms). Called by bench/run.
set terminal pngcairo size 720,420 font "sans,10"
set output out
set title "Minute due check against the number of reminders"
set xlabel "reminders (one-off and weekly)"
set ylabel "milliseconds per check"
set logscale xy
set format x "%.0s%c"
set grid
set key top left
plot data using 1:3:2:4 with yerrorlines lw 2 title "due check (median, min to max)", \
     data using 1:5 with linespoints lw 1 dt 2 title "one indexed lookup", \
     data using 1:($5*10) with lines lw 1 dt 3 title "10 x the lookup (target)"
