/*
 * Holds the task lines and hints of sixty levels in four constant tables, English and Russian for
 * each kind, and hands out single rows by language and level number. levelTask() and levelHint()
 * differ only in the pair of tables they pass to lookup(), which checks the numbers with
 * hasLevelTexts(), picks the language and turns the level into an index. Position is the only link
 * between a task, its translation and its hint, so the four tables must keep the same order and
 * length. The functions keep no state between calls.
 */
#include "localization/level_texts.h"

namespace trickery::loc {

// The rows are shipped as players know them, quirks included: level 15's task stops before the
// word the player drags onto the lock, and level 58's hint ends in a blank. Hints that read as
// bugs (14, 22, 27, 41, 47) were rewritten with the meaning of their Russian rows.
const LevelTexts Leveltxt = {
    "Catch all the midges",                         // 1
    "Leave the cat in one boot",                    // 2
    "Put the items in the chest",                   // 3
    "Inflate the balloon",                          // 4
    "Win with zeros",                               // 5
    "Create the roughest sound possible",           // 6
    "How many people do you see?",                  // 7
    "How many cockroaches are on the screen?",      // 8
    "hit the target",                               // 9
    "Find a glowing figure in the room",            // 10
    "This ship should be in a bottle",              // 11
    "What plate isn’t eaten from?",                 // 12
    "Continue the alphabet",                        // 13
    "Connect the pipe",                             // 14
    "Open the door using the",                      // 15
    "Help the snail Wake up",                       // 16
    "What is an elephant without a trunk?",         // 17
    "Scare the monster away",                       // 18
    "Enter the cave",                               // 19
    "Find the logic",                               // 20
    "Break at least one plate",                     // 21
    "Get the water",                                // 22
    "Find the difference",                          // 23
    "Don't let the balloon burst",                  // 24
    "Turn on the lamp",                             // 25
    "Where is the sixth book?",                     // 26
    "Open the safe",                                // 27
    "Find the water",                               // 28
    "Flip the triangle",                            // 29
    "Hide the snail",                               // 30
    "Get rid of the puddle",                        // 31
    "How many coins are on the screen?",            // 32
    "Choose the largest item",                      // 33
    "Help the snail jump down the stairs",          // 34
    "Which glass has more water in it?",            // 35
    "Wait for the night",                           // 36
    "Which of the items is the largest",            // 37
    "Find a square that doesn't touch others",      // 38
    "What is an elephant without a trunk?",         // 39
    "Insert the plug into the socket",              // 40
    "Help the snail get to another island",         // 41
    "How many bolts are on the receiver",           // 42
    "Make the gears turn",                          // 43
    "Open the bottle",                              // 44
    "Find the correct answer",                      // 45
    "Solve this example",                           // 46
    "Assemble the mechanism",                       // 47
    "Make up a square",                             // 48
    "Help the snail to sleep",                      // 49
    "Count the number of squares in this drawing",  // 50
    "Help the eggs hatch",                          // 51
    "Wait for the morning",                         // 52
    "Find a house",                                 // 53
    "What's under the question mark?",              // 54
    "Find a pair",                                  // 55
    "Wet the sponge",                               // 56
    "How many birds are in the cage",               // 57
    "Get the biggest weight",                       // 58
    "Place all items on the tape",                  // 59
    "Make a 200 banknote, a 2000 banknote",         // 60
};

// A level's Russian task has the same index as its English one: row 27 is index 26 in both. A row
// inserted, removed or moved here needs the same edit in Leveltxt, Brain and BrainRus, or the rows
// after it belong to the wrong levels. The translation follows the level rather than the English
// words: row 22 says to raise the water, where the English says to get it. Rows 17 and 39 ask the
// same question, in English too, so a task's text cannot serve to identify its level.
const LevelTexts LeveltxtRus = {
    "Поймайте всех мух",                            // 1
    "Оставь кота в одном сапоге",                   // 2
    "Сложи вещи в сундук",                          // 3
    "Надуй воздушный шарик",                        // 4
    "Выиграй за нолики",                            // 5
    "Извлеки самый грубый звук",                    // 6
    "Сколько людей ты видишь?",                     // 7
    "Сколько тараканов на экране?",                 // 8
    "попади в цель",                                // 9
    "Найди в комнате светящуюся фигурку",           // 10
    "Этот корабль должен быть в бутылке",           // 11
    "Из какой тарелки не едят?",                    // 12
    "Продолжи алфавит",                             // 13
    "Соедини трубу",                                // 14
    "Открой дверь, используя",                      // 15
    "Помоги улитке проснуться",                     // 16
    "Что такое слон без хобота?",                   // 17
    "Прогони монстра",                              // 18
    "Войди в пещеру",                               // 19
    "Найди закономерность",                         // 20
    "Разбей хотя бы одну тарелку",                  // 21
    "Подними воду",                                 // 22
    "Найди отличие",                                // 23
    "Не дай шарику лопнуть",                        // 24
    "Включи лампу",                                 // 25
    "Где шестая книга?",                            // 26
    "Открой сейф",                                  // 27
    "Найди воду",                                   // 28
    "Переверни треугольник",                        // 29
    "Спрячь улитку",                                // 30
    "Избавься от лужи",                             // 31
    "Сколько монет на экране?",                     // 32
    "Выбери самый большой предмет",                 // 33
    "Помоги улитке спрыгнуть с лестницы",           // 34
    "В каком стакане больше воды?",                 // 35
    "Дождись ночи",                                 // 36
    "Какой из предметов самый большой",             // 37
    "Найди квадрат, который не касается других",    // 38
    "Что такое слон без хобота?",                   // 39
    "Вставь вилку в розетку",                       // 40
    "Помогите улитке попасть на другой остров",     // 41
    "Сколько болтов на приемнике",                  // 42
    "Заставь шестеренки крутиться",                 // 43
    "Открой бутылку",                               // 44
    "Найди правильный ответ",                       // 45
    "Реши этот пример",                             // 46
    "Собери механизм",                              // 47
    "Сложи квадрат",                                // 48
    "Помоги улитке уснуть",                         // 49
    "Посчитай, сколько квадратов на этом рисунке",  // 50
    "Помоги птенцам вылупиться",                    // 51
    "Дождись утра",                                 // 52
    "Найди дом",                                    // 53
    "Что скрыто под знаком вопроса?",               // 54
    "Найди пару",                                   // 55
    "Намочи губку",                                 // 56
    "Сколько птиц в клетке",                        // 57
    "Набери самый большой вес",                     // 58
    "Положи все предметы на ленту",                 // 59
    "Сделайте из купюры 200, купюру  2000",         // 60
};

// Some hints depend on more than their own row. Hint 45 points to the question number and hint 55
// calls it a pair, two fives, so neither survives a move to another level. Hints 23 and 38 quote a
// word from their task, and hint 15 supplies the word that task 15 leaves off, so rewording one of
// those tasks means checking its hint. The 3 in row 7, the 20 seconds in row 36 and the 17 in row
// 50 are plain text: a change to the level itself does not reach them.
const LevelTexts Brain = {
    "Do it yourself",                                                // 1
    "just take off a boot",                                          // 2
    "Move the chest with two fingers",                               // 3
    "Try to stretch the balloon",                                    // 4
    "Just remove the cross.",                                        // 5
    "increase one key",                                              // 6
    "The correct answer is 3",                                       // 7
    "Try putting food on the floor",                                 // 8
    "increase the hole",                                             // 9
    "Bring the items to the lamp and turn off the light",            // 10
    "Try increasing the size of the bottle",                         // 11
    "From an empty plate",                                           // 12
    "_ + F = E",                                                     // 13
    "Hold both ends of the pipe and pinch them together",            // 14
    "the key word is “hint”",                                        // 15
    "try opening the curtains",                                      // 16
    "Break the piggy Bank",                                          // 17
    "make the speaker bigger: it will be louder",                    // 18
    "Zoom in on the sign and find the sun",                          // 19
    "Count the circles in numbers to the left of the line",          // 20
    "Shake your phone",                                              // 21
    "raise the bucket with your finger",                             // 22
    "The word DIFFERENCE",                                           // 23
    "pull out the top stake so that the ball rolls down it",         // 24
    "connect the wires with your fingers",                           // 25
    "try turning the book over at number 9",                         // 26
    "follow the order in which the lamps light up",                  // 27
    "H2O",                                                           // 28
    "two coins are enough",                                          // 29
    "try to hide the snail with your finger",                        // 30
    "what if you hide the puddle outside the screen?",               // 31
    "try to put the coins in the jar and turn it over",              // 32
    "Try to push the boxes together",                                // 33
    "Try to put the snail on the lowest step",                       // 34
    "try to pull out items",                                         // 35
    "do nothing for 20 seconds",                                     // 36
    "try increasing one of the elements",                            // 37
    "The word square",                                               // 38
    "Open the box with two fingers",                                 // 39
    "Move the socket",                                               // 40
    "the palm tree can serve as a bridge",                           // 41
    "try to increase this item",                                     // 42
    "spin a gear with a swipe, then move it to the other one",       // 43
    "Shake your phone",                                              // 44
    "note the question number",                                      // 45
    "8+5=13",                                                        // 46
    "try turning the phone over",                                    // 47
    "slide the pieces together, each from its own corner",           // 48
    "try to Unscrew the lamp with a swipe",                          // 49
    "17",                                                            // 50
    "put your finger on the nest",                                   // 51
    "Shake the phone",                                               // 52
    "open the chest, use the magic wand, then the hook",             // 53
    "3+1+4+2+3+9, etc",                                              // 54
    "the level number is a pair too",                                // 55
    "water flows down: where is down on your phone?",                // 56
    "let the birds out, then there will be 0 of them in the cage.",  // 57
    "put the question text on the scale ",                           // 58
    "stretch the tape",                                              // 59
    "find another 0 on the screen",                                  // 60
};

// Hints that quote a task must quote the Russian one: row 23 names the word used in Russian task
// 23, and row 15 gives its key word in the grammatical case that completes the sentence begun by
// task 15. A word-for-word translation of the English hint could lose that. Rows 13, 28, 46 and 50
// are formulas or numbers and are the same in both hint tables, so a change to one belongs in
// both. Rows 21, 44 and 52 share one wording because those three levels all ask for a shake, not
// because a row is misplaced.
const LevelTexts BrainRus = {
    "Справляйся сам",                                                  // 1
    "просто сними один сапог",                                         // 2
    "Сдвинь сундук двумя пальцами",                                    // 3
    "Попробуй растянуть шарик",                                        // 4
    "Просто убери крестик.",                                           // 5
    "увеличь одну клавишу",                                            // 6
    "Правильный ответ — 3",                                            // 7
    "Попробуй положить еду на пол",                                    // 8
    "увеличь лузу",                                                    // 9
    "Поднеси предметы к лампе и выключи свет",                         // 10
    "Попробуй увеличить бутылку",                                      // 11
    "Из пустой тарелки",                                               // 12
    "_ + F = E",                                                       // 13
    "Зажми оба конца трубы и сведи их вместе",                         // 14
    "ключевое слово — «подсказку»",                                    // 15
    "попробуй раздвинуть шторы",                                       // 16
    "Разбей копилку",                                                  // 17
    "сделай колонку побольше — будет громче",                          // 18
    "Увеличь табличку и найди солнце",                                 // 19
    "Посчитай кружки в цифрах слева от черты",                         // 20
    "Встряхни телефон",                                                // 21
    "подними ведро пальцем",                                           // 22
    "Слово ОТЛИЧИЕ",                                                   // 23
    "убери верхний шип, чтобы шарик скатился по нему",                 // 24
    "соедини провода пальцами",                                        // 25
    "попробуй перевернуть книгу с номером 9",                          // 26
    "проследите за порядком загорания ламп",                           // 27
    "H2O",                                                             // 28
    "хватит двух монет",                                               // 29
    "попробуй закрыть улитку пальцем",                                 // 30
    "а что, если спрятать лужу за край экрана?",                       // 31
    "попробуй сложить монеты в банку и перевернуть ее",                // 32
    "Попробуй сдвинуть коробки вместе",                                // 33
    "Попробуй поставить улитку на самую нижнюю ступеньку",             // 34
    "попробуй вытащить предметы",                                      // 35
    "ничего не делай 20 секунд",                                       // 36
    "попробуй увеличить один из предметов",                            // 37
    "Слово «квадрат»",                                                 // 38
    "Открой коробку двумя пальцами",                                   // 39
    "Подвинь розетку",                                                 // 40
    "пальма может служить мостом",                                     // 41
    "попробуй увеличить этот предмет",                                 // 42
    "раскрути шестеренку свайпом и придвинь к другой",                 // 43
    "Встряхни телефон",                                                // 44
    "обрати внимание на номер вопроса",                                // 45
    "8+5=13",                                                          // 46
    "попробуй перевернуть телефон",                                    // 47
    "сдвинь кусочки вместе, каждый со своего угла",                    // 48
    "попробуй выкрутить лампочку, проведя по ней пальцем",             // 49
    "17",                                                              // 50
    "приложи палец к гнезду",                                          // 51
    "Встряхни телефон",                                                // 52
    "открой сундук, взмахни волшебной палочкой, потом нажми на крюк",  // 53
    "3+1+4+2+3+9 и т. д.",                                             // 54
    "номер уровня — тоже пара",                                        // 55
    "вода льется вниз — а где у телефона низ?",                        // 56
    "выпусти птиц, тогда в клетке их будет 0.",                        // 57
    "положи текст вопроса на весы",                                    // 58
    "растяни ленту",                                                   // 59
    "найдите еще один 0 на экране",                                    // 60
};

namespace {

// The range check, language choice and index step are kept here once for tasks and hints alike.
// The two tables must be the versions of one kind, English first; they have the same type, so a
// swapped or mixed pair still compiles and shows the wrong language or a hint in place of a task.
// lookup(1, 15, Brain, BrainRus) returns BrainRus[14]. The result is a view of the constant text,
// not a copy, so a caller that wants its own string has to build one, as GamePanelTranslate does.
std::string_view lookup(int translate, int level, const LevelTexts& english,
                        const LevelTexts& russian) {
    // Has to come before the indexing. Level 0 would give -1, which becomes a huge number as
    // std::size_t, and level 61 would give index 60, one past the last row. The check stops both
    // as long as kLevelCount equals the number of rows. The caller gets an empty view instead; one
    // that wants to keep its old text should ask hasLevelTexts() first, as
    // GamePanelTranslate::UpdateUi() does.
    if (!hasLevelTexts(translate, level)) return {};
    // Only 0 and 1 get this far, so the second branch means 1. Accepting a third language in
    // hasLevelTexts() alone would not be enough: this line would give it the Russian table.
    // Binding by reference avoids copying the table.
    const LevelTexts& table = translate == 0 ? english : russian;
    // Levels count from 1 and rows from 0: level 1 reads index 0 and level 60 reads index 59. The
    // subtraction happens on an int already known to be at least 1, so the cast cannot wrap.
    return table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// Looks at the two numbers and not at the tables, so its answer is right only while all four have
// a row for each level up to kLevelCount. A new level therefore needs the constant raised and four
// rows added together. Language 0 with level 1 is accepted; language 2 with level 5, or language 0
// with level 0, is refused. A row left as an empty string would still count as present.
bool hasLevelTexts(int translate, int level) {
    // The language comes from a stored preference, so other numbers are possible; lookup() would
    // take them for Russian if they passed. Both ends of the level range are included.
    return (translate == 0 || translate == 1) && level >= 1 && level <= kLevelCount;
}

// levelTask(0, 4) reads Leveltxt[3], "Inflate the balloon", and levelTask(1, 4) reads the same
// index in LeveltxtRus. The row is returned as stored, with no trimming or change of case, so the
// small first letter of row 9 reaches the label. An unknown language gives an empty view and does
// not fall back to English.
std::string_view levelTask(int translate, int level) {
    return lookup(translate, level, Leveltxt, LeveltxtRus);
}

// Takes the same arguments as levelTask(), so one pair of numbers yields a task and its own hint:
// (0, 4) gives "Try to stretch the balloon" here. The view's size counts bytes and not letters; in
// UTF-8 a Cyrillic letter takes two, so shortening a Russian hint to a fixed size could cut a
// letter in half.
std::string_view levelHint(int translate, int level) {
    return lookup(translate, level, Brain, BrainRus);
}

}  // namespace trickery::loc
