/*
 * Holds the SQL script that Store runs each time it opens the database. Accounts stand at the
 * centre: worlds name their creator, and seats tie accounts to worlds. Seats, envelopes and turns
 * belong to a world and go with it when it is deleted. History and messages carry a plain world id
 * without a reference, so their rows outlast the world.
 */
#pragma once
// The tables of the server: accounts by device, and the worlds with their seats, game envelopes,
// turns, history, friendships and messages.
namespace test_server {

// Every statement must bear being run again on a filled file; IF NOT EXISTS also means that a
// column added here does not reach a table already made. The cascades work only with foreign_keys
// on. seats_country skips country 0, so many seats may be without a country, but a chosen one is
// held once per world. seats_account gives an account one seat per world. The CHECK on clock
// allows a single row, and INSERT OR IGNORE keeps its time over a restart instead of setting it
// back to 0.
inline constexpr const char* kSchema = R"sql(
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    device_id TEXT NOT NULL UNIQUE,
    nickname TEXT NOT NULL,
    language_id INTEGER NOT NULL DEFAULT 0,
    home_country INTEGER NOT NULL DEFAULT 0,
    wins INTEGER NOT NULL DEFAULT 0,
    losts INTEGER NOT NULL DEFAULT 0,
    draws INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    reputation INTEGER NOT NULL DEFAULT 0,
    in_lobby INTEGER NOT NULL DEFAULT 0,
    contact_allow INTEGER NOT NULL DEFAULT 0,
    contact_option TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS worlds (
    id INTEGER PRIMARY KEY,
    creator_id INTEGER NOT NULL REFERENCES accounts(id),
    ai_aggressiveness INTEGER NOT NULL,
    turn_time INTEGER NOT NULL,
    scenario INTEGER NOT NULL DEFAULT 0,
    win_conditions INTEGER NOT NULL,
    remove_wmd INTEGER NOT NULL,
    remove_united_nations INTEGER NOT NULL,
    password_salt BLOB,
    password_hash BLOB,
    players_total INTEGER NOT NULL,
    game_started INTEGER NOT NULL DEFAULT 0,
    turn_number INTEGER NOT NULL DEFAULT 0,
    player_turn INTEGER NOT NULL DEFAULT 0,
    turn_started_at INTEGER NOT NULL DEFAULT 0,
    initiate_turn INTEGER NOT NULL DEFAULT 0,
    last_enter_player INTEGER NOT NULL DEFAULT 0,
    last_enter_time INTEGER NOT NULL DEFAULT 0,
    winner_id INTEGER NOT NULL DEFAULT 0,
    winner_conquests INTEGER NOT NULL DEFAULT 0,
    ended INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS seats (
    world_id INTEGER NOT NULL REFERENCES worlds(id) ON DELETE CASCADE,
    seat INTEGER NOT NULL CHECK (seat BETWEEN 1 AND 8),
    account_id INTEGER REFERENCES accounts(id),
    country INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    skips INTEGER NOT NULL DEFAULT 0,
    skip_check INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (world_id, seat)
);
CREATE UNIQUE INDEX IF NOT EXISTS seats_country ON seats(world_id, country) WHERE country > 0;
CREATE TABLE IF NOT EXISTS envelopes (
    world_id INTEGER PRIMARY KEY REFERENCES worlds(id) ON DELETE CASCADE,
    data TEXT NOT NULL,
    turn_number INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS turns (
    world_id INTEGER NOT NULL REFERENCES worlds(id) ON DELETE CASCADE,
    turn_number INTEGER NOT NULL,
    seat INTEGER NOT NULL,
    uploaded_at INTEGER NOT NULL,
    PRIMARY KEY (world_id, turn_number, seat)
);
CREATE TABLE IF NOT EXISTS history (
    world_id INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    seat INTEGER NOT NULL,
    status INTEGER NOT NULL,
    ended_at INTEGER NOT NULL,
    PRIMARY KEY (world_id, account_id)
);
CREATE TABLE IF NOT EXISTS friends (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    friend_id INTEGER NOT NULL REFERENCES accounts(id),
    status INTEGER NOT NULL,
    PRIMARY KEY (account_id, friend_id)
);
CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY,
    world_id INTEGER NOT NULL,
    sender_id INTEGER NOT NULL REFERENCES accounts(id),
    receiver_id INTEGER NOT NULL,
    message_id INTEGER NOT NULL,
    country INTEGER NOT NULL DEFAULT 0,
    sent_at INTEGER NOT NULL,
    sender_country INTEGER NOT NULL DEFAULT 0,
    receiver_country INTEGER NOT NULL DEFAULT 0,
    turn_number INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS clock (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    now INTEGER NOT NULL
);
INSERT OR IGNORE INTO clock (id, now) VALUES (1, 0);
CREATE UNIQUE INDEX IF NOT EXISTS seats_account ON seats(world_id, account_id);
)sql";

}  // namespace test_server
