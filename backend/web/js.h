#pragma once
// The browser side (trickery_web.js): canvas, pictures, text, sound, storage and page services.
// Positions and sizes are logical screen pixels (1080 x 1920, y down); angles are degrees
// counter-clockwise; colours are 0-1.

extern "C" {
void tw_init();
int tw_landscape();
void tw_text_input(int on, float x, float y, float w, float h);
void tw_begin(float r, float g, float b, float shakeX, float shakeY);
int tw_art_id(const char* path);
void tw_art(int id, float cx, float cy, float w, float h, float angle, float r, float g, float b,
            float a, int flipX, int flipY);
void tw_box(float cx, float cy, float w, float h, float angle, float r, float g, float b, float a);
void tw_text(const char* text, int length, float cx, float cy, float angle, float dx, float dy,
             float px, int bold, float r, float g, float b, float a);
void tw_end(int scene, double frameMs);
void tw_toast(const char* text);
int tw_vibrate(int milliseconds);
int tw_open_url(const char* address);
void tw_share(const char* text, const char* toast);
char* tw_languages();                          // malloc'd, comma separated
char* tw_url_param(const char* name);          // malloc'd, or null when absent
void tw_console(const char* text, int level);  // 0 log, 1 warning, 2 error
char* tw_prefs_read();                         // malloc'd JSON, or null when storage is unavailable
char* tw_prefs_write(const char* json);        // null, or a malloc'd reason
void tw_sound_start(const char* clip, int loop, float volume, int voice);
void tw_sound_stop(int voice);
void tw_sound_pause(int paused);
}
