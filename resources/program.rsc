// The program's resources. Format: see platform/rescomp/rescomp.cpp.

ICON GRUNDOICON "images/grundo_icon.svg"
CURSOR HANDCURSOR "images/hand_cursor.svg" HOTSPOT 15 16

// The start-up picture, read raw by the splash window.
BITMAP ENTRY "images/entry.svg"

SOUND STARTWAV "sounds/start.wav"
SOUND ERRORWAV "sounds/error.wav"
SOUND NOTIFYWAV "sounds/notify.wav"

STRINGTABLE
BEGIN
    2062 "Solution has been terminated as requested."
END
