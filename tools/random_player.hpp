#pragma once
// The random player of kalderon-headless:
//   kalderon-headless --random SEED --events N --dir DIR [--out OUTDIR] [--faults]
//   kalderon-headless --replay SCRIPT --dir DIR [--out OUTDIR]
// --random plays the real game in DIR with N random events (keys, clicks on
// the screen's buttons and anywhere, typed lines, bursts, moves of the
// virtual clock across midnight and a year's end, window closes after which
// the game starts again in DIR; with --faults failing writes), and checks the
// game after every event: never the unexpected-error screen, never the data
// error screen, no table cell NaN or infinite, every save loading back to the
// tables the game held, every explored-cell file loading back to the
// archive's rows, no temporary file after an orderly end, progress within
// 20 s of wall time (else a stack trace by SIGABRT), no screen stuck for
// 5,000 events that an escape set of inputs does not leave.
// It writes what it played as OUTDIR/played.script (an ordinary script: the
// normal --script mode replays it), and on a finding OUTDIR/failure.txt and
// the shot OUTDIR/end.{txt,png}. --replay plays a script with the same
// checks (scripts/shrink uses it). Prints "events played: N"; exit status 0
// without a finding, 1 with one, 2 on bad arguments.
namespace kal {
int random_play_main(int argc, char** argv);
}  // namespace kal
