#include "menu/words.h"

#include "screen/lines.h"

// Each sentence is short and says one thing, for speech and for a braille
// line; the prompt, the line the cursor waits on, is the shortest.
const Words catalogue[] = {
    {"en",
     Plural::one_other,
     " ",
     "Enter alone takes \1, \2.",
     "Type q to cancel.",
     "Time limit: \1.",
     {"\1 minute", "\1 minutes", "\1 minutes"},
     {"\1 second", "\1 seconds", "\1 seconds"},
     "Choose \1 to \2: ",
     "\1 is not \2 to \3. ",
     "Time is up."},
    {"fr",
     Plural::one_other,
     " ",
     "Entrée seule choisit \1, \2.",
     "Tapez q pour annuler.",
     "Délai : \1.",
     {"\1 minute", "\1 minutes", "\1 minutes"},
     {"\1 seconde", "\1 secondes", "\1 secondes"},
     "Choisissez de \1 à \2 : ",
     "\1 n'est pas entre \2 et \3. ",
     "Le délai est écoulé."},
    {"de",
     Plural::one_other,
     " ",
     "Enter allein wählt \1, \2.",
     "Tippen Sie q zum Abbrechen.",
     "Zeitlimit: \1.",
     {"\1 Minute", "\1 Minuten", "\1 Minuten"},
     {"\1 Sekunde", "\1 Sekunden", "\1 Sekunden"},
     "Wählen Sie \1 bis \2: ",
     "\1 liegt nicht zwischen \2 und \3. ",
     "Die Zeit ist abgelaufen."},
    {"es",
     Plural::one_other,
     " ",
     "Intro solo elige \1, \2.",
     "Escriba q para cancelar.",
     "Tiempo límite: \1.",
     {"\1 minuto", "\1 minutos", "\1 minutos"},
     {"\1 segundo", "\1 segundos", "\1 segundos"},
     "Elija de \1 a \2: ",
     "\1 no está entre \2 y \3. ",
     "Se acabó el tiempo."},
    {"it",
     Plural::one_other,
     " ",
     "Invio da solo sceglie \1, \2.",
     "Scrivi q per annullare.",
     "Tempo limite: \1.",
     {"\1 minuto", "\1 minuti", "\1 minuti"},
     {"\1 secondo", "\1 secondi", "\1 secondi"},
     "Scegli da \1 a \2: ",
     "\1 non è tra \2 e \3. ",
     "Tempo scaduto."},
    {"pt",
     Plural::one_other,
     " ",
     "Só Enter escolhe \1, \2.",
     "Digite q para cancelar.",
     "Tempo limite: \1.",
     {"\1 minuto", "\1 minutos", "\1 minutos"},
     {"\1 segundo", "\1 segundos", "\1 segundos"},
     "Escolha de \1 a \2: ",
     "\1 está fora de \2 a \3. ",
     "O tempo acabou."},
    {"nl",
     Plural::one_other,
     " ",
     "Alleen Enter kiest \1, \2.",
     "Typ q om te annuleren.",
     "Tijdslimiet: \1.",
     {"\1 minuut", "\1 minuten", "\1 minuten"},
     {"\1 seconde", "\1 seconden", "\1 seconden"},
     "Kies \1 tot en met \2: ",
     "\1 ligt niet tussen \2 en \3. ",
     "De tijd is om."},
    {"pl",
     Plural::polish,
     " ",
     "Sam Enter wybiera \1, \2.",
     "Wpisz q, aby anulować.",
     "Limit czasu: \1.",
     {"\1 minuta", "\1 minuty", "\1 minut"},
     {"\1 sekunda", "\1 sekundy", "\1 sekund"},
     "Wybierz od \1 do \2: ",
     "\1 to nie liczba od \2 do \3. ",
     "Czas minął."},
    {"ru",
     Plural::russian,
     " ",
     "Enter без ответа выбирает \1, \2.",
     "Введите q для отмены.",
     "Лимит времени: \1.",
     {"\1 минута", "\1 минуты", "\1 минут"},
     {"\1 секунда", "\1 секунды", "\1 секунд"},
     "Выберите от \1 до \2: ",
     "\1 — не число от \2 до \3. ",
     "Время вышло."},
    {"ja",
     Plural::none,
     "",
     "Enter だけで \1「\2」を選びます。",
     "q を入力すると取り消します。",
     "制限時間: \1。",
     {"\1分", "\1分", "\1分"},
     {"\1秒", "\1秒", "\1秒"},
     "\1 から \2 を選択: ",
     "\1 は \2 から \3 ではありません。",
     "時間切れです。"},
    {"zh",
     Plural::none,
     "",
     "直接按 Enter 选择 \1“\2”。",
     "输入 q 取消。",
     "时限: \1。",
     {"\1分钟", "\1分钟", "\1分钟"},
     {"\1秒", "\1秒", "\1秒"},
     "请选择 \1 到 \2: ",
     "\1 不在 \2 到 \3 之间。",
     "时间到了。"},
    {"ko",
     Plural::none,
     " ",
     "Enter만 누르면 \1번 선택: \2.",
     "취소하려면 q를 입력하세요.",
     "제한 시간: \1.",
     {"\1분", "\1분", "\1분"},
     {"\1초", "\1초", "\1초"},
     "\1부터 \2까지 선택: ",
     "\1: \2부터 \3까지의 번호가 아닙니다. ",
     "시간이 다 되었습니다."},
};

const int catalogue_size = sizeof catalogue / sizeof catalogue[0];

int plural_form(Plural plural, long count)
{
    long last = count % 10, last_two = count % 100;
    bool few = last >= 2 && last <= 4 && (last_two < 12 || last_two > 14);
    switch (plural) {
    case Plural::none: return 0;
    case Plural::one_other: return count == 1 ? 0 : 2;
    case Plural::polish: return count == 1 ? 0 : few ? 1 : 2;
    case Plural::russian: return last == 1 && last_two != 11 ? 0 : few ? 1 : 2;
    }
    return 2;
}

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
}

// Whether `text` begins with `word` (in small letters), in any case of letters.
bool begins_with(const char* text, const char* word)
{
    for (; *word != '\0'; ++text, ++word)
        if (lower(*text) != *word)
            return false;
    return true;
}

// "zh_TW", "zh-Hant", "zh_HK", "zh_MO": Traditional characters, which the
// table does not have.
bool traditional_chinese(const char* rest)
{
    if (*rest != '_' && *rest != '-')
        return false;
    ++rest;
    return begins_with(rest, "tw") || begins_with(rest, "hk") || begins_with(rest, "mo") ||
           begins_with(rest, "hant");
}

// A codeset is named after a dot ("fr_FR.ISO-8859-1"); the words are
// UTF-8, and a terminal set to another character set would garble them.
bool codeset_other_than_utf8(const char* rest)
{
    while (*rest != '\0' && *rest != '.' && *rest != '@')
        ++rest;
    if (*rest != '.')
        return false;
    ++rest;
    if (!begins_with(rest, "utf"))
        return true;
    rest += 3;
    if (*rest == '-')
        ++rest;
    return !(rest[0] == '8' && (rest[1] == '\0' || rest[1] == '@'));
}

// Whether the platform shows every character of every sentence.
bool all_shown(const Words& words)
{
    const char* sentences[] = {words.takes,      words.cancel,        words.time_limit,
                               words.minutes[0], words.minutes[1],    words.minutes[2],
                               words.seconds[0], words.seconds[1],    words.seconds[2],
                               words.prompt,     words.not_an_option, words.time_up};
    for (const char* sentence : sentences)
        if (!words_shown(sentence))
            return false;
    return true;
}

}  // namespace

const Words& words_for(const char* locale)
{
    if (locale == nullptr)
        return catalogue[0];
    char language[2] = {lower(locale[0]), lower(locale[0] != '\0' ? locale[1] : '\0')};
    const char* rest = locale + (language[1] != '\0' ? 2 : 1);
    // Two letters, then the end or a region, codeset or modifier.
    bool two_letters =
        language[0] >= 'a' && language[0] <= 'z' && language[1] >= 'a' && language[1] <= 'z' &&
        (*rest == '\0' || *rest == '_' || *rest == '-' || *rest == '.' || *rest == '@');
    if (!two_letters || codeset_other_than_utf8(rest) ||
        (language[0] == 'z' && language[1] == 'h' && traditional_chinese(rest)))
        return catalogue[0];
    for (int i = 1; i < catalogue_size; ++i) {
        const Words& words = catalogue[i];
        if (words.language[0] == language[0] && words.language[1] == language[1])
            return all_shown(words) ? words : catalogue[0];
    }
    return catalogue[0];
}
