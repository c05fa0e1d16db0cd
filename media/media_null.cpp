// Placeholder until the media layer lands: the program runs silently.
