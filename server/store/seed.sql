-- With no e-mail address, password or phone number, nobody can sign in to these.
INSERT INTO users (id, role, username, usernameKey, name) VALUES
    (lower(hex(randomblob(12))), 'feedback', 'zib.feedback', 'zib.feedback', 'Zib Feedback'),
    (lower(hex(randomblob(12))), 'staff', 'zib.juno', 'zib.juno', 'Juno from Zib'),
    (lower(hex(randomblob(12))), 'staff', 'zib.milo', 'zib.milo', 'Milo from Zib'),
    (lower(hex(randomblob(12))), 'staff', 'zib.pia', 'zib.pia', 'Pia from Zib');

INSERT INTO clubs (code, name, picture) VALUES ('vorenta', 'Vorenta', 'club.svg');

INSERT INTO rooms (id, club, name, picture) VALUES
    ('cafe', 'vorenta', 'Campus Café', 'cafe.svg'),
    ('karaoke', 'vorenta', 'Karaoke Bar', 'karaoke.svg'),
    ('rooftop', 'vorenta', 'Rooftop', 'rooftop.svg');

INSERT INTO tables (roomId, name, picture) VALUES
    ('cafe', 'Window Seat', 'table.svg'),
    ('cafe', 'Study Break', 'table.svg'),
    ('karaoke', 'Main Stage', 'table.svg'),
    ('karaoke', 'Back Booth', 'table.svg'),
    ('rooftop', 'Stargazers', 'table.svg'),
    ('rooftop', 'Night Owls', 'table.svg');

INSERT INTO events (id, roomId, name, description, picture) VALUES
    ('whisper-night', 'karaoke', 'Whisper Night', 'Grab a table and read some lips.', 'whisper-night.svg');
