#pragma once
// The random player of kalderon-headless:
//   kalderon-headless --random SEED --events N --dir DIR [--out OUTDIR] [--faults] [--goal] [CHECKS]
//   kalderon-headless --replay SCRIPT --dir DIR [--out OUTDIR] [CHECKS]
//   CHECKS: [--hang-seconds S] [--stuck-events N]
// --random plays the real game in DIR with N random events (keys, clicks on
// the screen's buttons and anywhere, typed lines, bursts, moves of the
// virtual clock across midnight and a year's end, window closes after which
// the game starts again in DIR; with --faults failing writes; with --goal
// most events go towards the screens, cell events and spells the run has
// not reached yet), and checks the
// game after every event: never the unexpected-error screen, never the data
// error screen, no table cell NaN or infinite. Each file the game completes
// is checked as kalderon-inspect's check commands check it, by the same
// functions: a save also loads back to the tables the game held, an
// explored-cell file to the archive's rows; RECORD.DAT and RANKING.TXT pass
// check-log and check-ranking. No temporary file is left after an orderly
// end. A hang is no input wait within S s of wall time (default 20): a stack
// trace by SIGABRT (ASAN_OPTIONS=handle_abort=1), the script so far and a
// shot. Stuck is N events (default 5,000) on at most two screens (text and
// graphics) that
// an escape set of inputs does not leave.
// It writes what it played as OUTDIR/played.script (an ordinary script: the
// normal --script mode replays it), and on a finding OUTDIR/failure.txt and
// the shot OUTDIR/end.{txt,png}. --replay plays a script with the same
// checks (scripts/shrink uses it). Prints "events played: N", what it
// checked, and "reached: NAME=N ..." (each screen and cell event the game
// noted through Game::reach_watch, and how often); exit status 0
// without a finding, 1 with one, 2 on bad arguments.
namespace kal {
int random_play_main(int argc, char** argv);
}  // namespace kal
