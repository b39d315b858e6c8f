/*
 * Keeps at most one song playing by holding its channel in `myChannel`, and remembers its number,
 * so that a song silenced in the background can be started again on return.
 */
#include "shell/music.h"

namespace vorpla {

Music::Music(Stage& stage, Sound& sound, Store& store)
    : stage_(stage),
      sound_(sound),
      store_(store),
      activation_(stage, Event::activate, [this] { handleActivate(); }),
      deactivation_(stage, Event::deactivate, [this] { handleDeactivate(); }) {}

void Music::toggle() {
    store_.musicon = musicon() ? 0 : 1;
    store_.close();
    myChannel.reset();
    // Does nothing if the music has just been switched off.
    startSong(SONGNR_INTRO);
}

void Music::startSong(int number) {
    constexpr int repeats = 9999;
    if (!isAudible()) return;
    // The old channel goes first, or both would exist while the new song is being started.
    myChannel.reset();
    myChannel = sound_.playSong(songs.at(static_cast<std::size_t>(number)), repeats);
    myChannelSongNr = number;
}

void Music::stopSong() {
    if (!musicon()) return;
    myChannel.reset();
    myChannelSongNr = SONGNR_NONE;
}

void Music::playEffect(std::string_view name) {
    if (isAudible()) sound_.playEffect(name);
}

void Music::handleActivate() {
    if (myChannelSongNr != SONGNR_NONE) startSong(myChannelSongNr);
}

void Music::handleDeactivate() {
    myChannel.reset();
}

}  // namespace vorpla
