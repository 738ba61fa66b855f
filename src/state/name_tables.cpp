#include "state/name_tables.hpp"

#include "state/game_tables.hpp"
#include "state/sjis.hpp"

namespace kal {

void fill_name_tables(GameTables& t) {
  // Element 0 of status_names and of alignment_names is never filled.
  t.status_names[1] = SJ("正常");
  t.status_names[2] = SJ("眠り");
  t.status_names[3] = SJ("麻痺");
  t.status_names[4] = SJ("毒");
  t.status_names[5] = SJ("石化");
  t.status_names[6] = SJ("死亡");
  t.status_names[7] = SJ("霊魂");
  t.status_names[8] = SJ("消失");
  t.status_names[9] = SJ("迷宮内");

  t.compass_names[0] = SJ("北");
  t.compass_names[1] = SJ("東");
  t.compass_names[2] = SJ("南");
  t.compass_names[3] = SJ("西");

  t.alignment_names[1] = SJ("Ｇ");
  t.alignment_names[2] = SJ("Ｎ");
  t.alignment_names[3] = SJ("Ｅ");

  // A save without a tail carries no music prefix.
  if (t.global_record(gr::save_format_version) < 151) t.music_path_prefix() = "M";

  // MIDI and WAVE in pairs: music_format (0 or 1) plus 0, 2 or 4.
  t.music_device_strings[0] = "MID";
  t.music_device_strings[1] = "WAV";
  t.music_device_strings[2] = "MIDI1";
  t.music_device_strings[3] = "WAVE1";
  t.music_device_strings[4] = "SEQUENCER!";
  t.music_device_strings[5] = "";

  t.attribute_names[0] = SJ("体力");
  t.attribute_names[1] = SJ("健康");
  t.attribute_names[2] = SJ("知識");
  t.attribute_names[3] = SJ("信仰");
  t.attribute_names[4] = SJ("敏捷");
  t.attribute_names[5] = SJ("器用");
  t.attribute_names[6] = SJ("幸運");
  t.attribute_names[7] = SJ("魅力");
}

}  // namespace kal
