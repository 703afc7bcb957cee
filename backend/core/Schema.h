#pragma once

namespace Backend {

/// A record is a JSON text in `doc`; the columns beside it repeat what is searched or sorted by. A record that could
/// not be read is kept in `damaged_records` as it was, with its table, its row and why (`DamagedRecords`).
inline constexpr auto kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, email TEXT NOT NULL COLLATE NOCASE,
    social_id TEXT NOT NULL, doc TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS users_by_social_id ON users (social_id);
CREATE TABLE IF NOT EXISTS sessions (digest TEXT NOT NULL UNIQUE, user_id INTEGER NOT NULL REFERENCES users);
CREATE TABLE IF NOT EXISTS devices (digest TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users);

CREATE TABLE IF NOT EXISTS games (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player1 INTEGER, player2 INTEGER, state INTEGER, language INTEGER,
    updated INTEGER, doc TEXT);
CREATE INDEX IF NOT EXISTS games_by_player1 ON games (player1, state);
CREATE INDEX IF NOT EXISTS games_by_player2 ON games (player2, state);
CREATE TABLE IF NOT EXISTS boards (game_id INTEGER PRIMARY KEY REFERENCES games ON DELETE CASCADE, doc TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS teams (
    id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE, language INTEGER NOT NULL,
    open INTEGER NOT NULL, doc TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS team_members (
    user_id INTEGER PRIMARY KEY REFERENCES users, team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS team_chats (
    team_id INTEGER PRIMARY KEY REFERENCES teams ON DELETE CASCADE, doc TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS team_games (
    id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users, state INTEGER NOT NULL, doc TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS leagues (
    id INTEGER PRIMARY KEY, division INTEGER NOT NULL, finished INTEGER, doc TEXT, final_view TEXT);
CREATE TABLE IF NOT EXISTS league_rewards (
    user_id INTEGER PRIMARY KEY REFERENCES users, league_id INTEGER NOT NULL REFERENCES leagues, coins INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tournaments (id INTEGER PRIMARY KEY, doc TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS entrants (
    user_id INTEGER PRIMARY KEY REFERENCES users, tournament_id INTEGER NOT NULL REFERENCES tournaments);

CREATE TABLE IF NOT EXISTS statistics (
    user_id INTEGER REFERENCES users, language INTEGER, ranking INTEGER NOT NULL, matches INTEGER NOT NULL,
    doc TEXT NOT NULL, PRIMARY KEY (user_id, language));
CREATE INDEX IF NOT EXISTS statistics_by_ranking ON statistics (language, ranking);
CREATE TABLE IF NOT EXISTS opponents (
    user_id INTEGER REFERENCES users, language INTEGER, opponent_id INTEGER REFERENCES users, won INTEGER NOT NULL,
    lost INTEGER NOT NULL, draw INTEGER NOT NULL, PRIMARY KEY (user_id, language, opponent_id));
CREATE TABLE IF NOT EXISTS achievements (
    user_id INTEGER REFERENCES users, achievement_id INTEGER, steps INTEGER NOT NULL,
    PRIMARY KEY (user_id, achievement_id));

CREATE TABLE IF NOT EXISTS wallets (
    user_id INTEGER REFERENCES users, currency INTEGER, amount INTEGER NOT NULL, refilled INTEGER NOT NULL,
    PRIMARY KEY (user_id, currency));
CREATE TABLE IF NOT EXISTS deliveries (digest TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users);

CREATE TABLE IF NOT EXISTS agenda (task TEXT, subject INTEGER, due INTEGER NOT NULL, PRIMARY KEY (task, subject));
CREATE TABLE IF NOT EXISTS push_tokens (digest TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users);
CREATE TABLE IF NOT EXISTS pushes (digest TEXT, push_group TEXT, PRIMARY KEY (digest, push_group));

CREATE TABLE IF NOT EXISTS damaged_records (
    table_name TEXT NOT NULL, row_id INTEGER NOT NULL, doc TEXT NOT NULL, reason TEXT NOT NULL, found INTEGER NOT NULL);
)sql";

} // namespace Backend
