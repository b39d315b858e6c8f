#pragma once

#include <array>

#include "platform/stage.h"
#include "shell/store.h"

namespace vorpla {

constexpr int SONGNR_NONE = -1;
constexpr int SONGNR_INTRO = 0;

/// The sound assets: `theIntroSong` and `theSong1` to `theSong6` by song number, and the effects.
inline constexpr std::array<std::string_view, 7> songs{"intro", "song1", "song2", "song3",
                                                       "song4", "song5", "song6"};
constexpr std::string_view sndSucces = "success";
constexpr std::string_view sndHey = "hey";

/// The number of a level's song.
constexpr int lvlsongnr(int lvl) {
    constexpr int levelSongs = songs.size() - 1;
    return (lvl - 1) % levelSongs + 1;
}

/// The one song that is playing, and the setting. Nothing starts while the music is off or the
/// game is in the background.
class Music {
public:
    Music(Stage& stage, Sound& sound, Store& store);

    bool musicon() const { return store_.musicon != 0; }
    /// Saves the setting at once. Switching on starts the intro song.
    void toggle();

    void startSong(int number);
    void stopSong();
    void playEffect(std::string_view name);

private:
    bool isAudible() const { return musicon() && !stage_.isdeactivated(); }
    void handleActivate();
    void handleDeactivate();

    const Stage& stage_;
    Sound& sound_;
    Store& store_;
    std::unique_ptr<Channel> myChannel;
    /// The song that should be playing, also while the background has silenced it.
    int myChannelSongNr = SONGNR_NONE;
    Handler activation_;
    Handler deactivation_;
};

}  // namespace vorpla
