// The Preferences property sheet pages.
