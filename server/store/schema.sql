CREATE TABLE settings (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL
);

-- The columns ending in Key hold the case-folded text, since SQLite folds only ASCII.
CREATE TABLE users (
    id TEXT PRIMARY KEY,
    role TEXT NOT NULL DEFAULT 'player' CHECK (role IN ('player', 'staff', 'feedback')),
    email TEXT,
    emailKey TEXT UNIQUE,
    passwordHash TEXT,
    phone TEXT UNIQUE,
    -- The number that waits for its code.
    newPhone TEXT,
    username TEXT,
    usernameKey TEXT UNIQUE,
    name TEXT,
    nameKey TEXT,
    photo TEXT REFERENCES uploads,
    age INTEGER,
    ageTimeStamp TEXT
);

-- A session's id is the digest of its token. It was last used on the day of usedAt, in seconds since 1970.
CREATE TABLE sessions (
    id TEXT PRIMARY KEY,
    userId TEXT NOT NULL REFERENCES users,
    usedAt INTEGER NOT NULL DEFAULT (unixepoch())
);

CREATE TABLE codes (
    id INTEGER PRIMARY KEY,
    purpose TEXT NOT NULL,
    address TEXT NOT NULL,
    digest TEXT NOT NULL,
    sentAt INTEGER NOT NULL,
    triesLeft INTEGER NOT NULL
);

-- A friendship is two rows, one for each direction.
CREATE TABLE friends (
    userId TEXT NOT NULL REFERENCES users,
    otherId TEXT NOT NULL REFERENCES users,
    PRIMARY KEY (userId, otherId)
);

CREATE TABLE invitations (
    userId TEXT NOT NULL REFERENCES users,
    otherId TEXT NOT NULL REFERENCES users,
    PRIMARY KEY (userId, otherId)
);

CREATE TABLE blocks (
    userId TEXT NOT NULL REFERENCES users,
    otherId TEXT NOT NULL REFERENCES users,
    PRIMARY KEY (userId, otherId)
);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    fromId TEXT NOT NULL REFERENCES users,
    toId TEXT NOT NULL REFERENCES users,
    message TEXT NOT NULL,
    timestamp TEXT NOT NULL,
    isRead INTEGER NOT NULL DEFAULT 0,
    clientId TEXT
);

CREATE INDEX messagesByConversation ON messages (toId, fromId, isRead);

CREATE TABLE contacts (
    userId TEXT NOT NULL REFERENCES users,
    phone TEXT NOT NULL,
    PRIMARY KEY (phone, userId)
);

CREATE TABLE pushRegistrations (
    arn TEXT PRIMARY KEY,
    userId TEXT NOT NULL REFERENCES users,
    type TEXT NOT NULL,
    token TEXT NOT NULL UNIQUE
);

CREATE TABLE uploads (
    name TEXT PRIMARY KEY,
    userId TEXT NOT NULL REFERENCES users,
    isStored INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE clubs (
    code TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    picture TEXT NOT NULL
);

CREATE TABLE clubMembers (
    userId TEXT NOT NULL REFERENCES users,
    club TEXT NOT NULL REFERENCES clubs,
    PRIMARY KEY (userId, club)
);

CREATE TABLE rooms (
    id TEXT PRIMARY KEY,
    club TEXT NOT NULL REFERENCES clubs,
    name TEXT NOT NULL,
    picture TEXT NOT NULL
);

-- The id names a video channel, so only those who were told it can sit down.
CREATE TABLE tables (
    id TEXT PRIMARY KEY DEFAULT (lower(hex(randomblob(16)))),
    roomId TEXT NOT NULL REFERENCES rooms,
    name TEXT NOT NULL,
    picture TEXT NOT NULL
);

CREATE TABLE events (
    id TEXT PRIMARY KEY,
    roomId TEXT NOT NULL REFERENCES rooms,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    picture TEXT NOT NULL
);

CREATE TABLE subscriptions (
    sessionId TEXT NOT NULL REFERENCES sessions ON DELETE CASCADE,
    tableId TEXT NOT NULL REFERENCES tables,
    PRIMARY KEY (tableId, sessionId)
);
