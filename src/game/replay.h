// The replay: a finished game of the player's record shown on the board, decision by decision, as the
// game showed it when the choice was made (the card and its totals, the dice as thrown, the dice marked
// to throw again, the pointer on ROLL or on the box scored), with the coach's choice and the estimated
// loss on the panel. It reads the record and draws with the board's own drawing; it throws, scores,
// plays and writes nothing.
#pragma once

// `vor --replay N`: the Nth last finished game of the player of PLAYER.CFG, then the program ends.
// The arguments' check (record_commands.h) has found the game.
[[noreturn]] void startReplay(int nthLast);
// The board's replay key: the last finished game replayed over the board, then the board and the game
// as they were. With no finished game to show, the panel says so.
void replayFromBoard();
// A hang-up during a replay from the board: the game and its board put back first, so that the
// hang-up's save is the game's.
void putBackReplayedGame();

// The program's reset: no replay under way.
void resetReplay();
