/*
 * Cuts the command line into words and walks them once from left to right, where a switch with a
 * value also takes the word after it. A word that is not understood clears the valid flag, which
 * nothing sets again, but the walk goes on to the end. The caller must test that flag before it
 * uses the other fields.
 */
#include "hostoptions.h"

#include <string>
#include <vector>

namespace
{
// Splits a Windows command line into words; double quotes group blanks into one word.
std::vector<std::string> SplitWords(const char* line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    // A null line is read as an empty one and gives no words.
    for (const char* p = line ? line : ""; *p; ++p)
    {
        if (*p == '"')
        {
            quoted = !quoted;
            // The quote itself is dropped but starts a word, so a pair of quotes with nothing
            // between them still yields an empty word.
            inWord = true;
        }
        else if ((*p == ' ' || *p == '\t') && !quoted)
        {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        }
        else
        {
            word += *p;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}
// "KIND:N" of a --fail switch into its field; false when it is not understood.
bool ReadFailSwitch(const std::string& word, HostOptions& options)
{
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos || colon + 1 == word.size())
        return false;
    const std::string kind = word.substr(0, colon);
    const std::string count = word.substr(colon + 1);
    // Only digits, and at most six of them, reach std::stoi, so it cannot throw: the largest count
    // is 999999.
    if (count.find_first_not_of("0123456789") != std::string::npos || count.size() > 6)
        return false;
    const int nth = std::stoi(count);
    if (nth <= 0)
        return false;
    if (kind == "image")
        options.failImage = nth;
    else if (kind == "write")
        options.failWrite = nth;
    else if (kind == "print")
        options.failPrint = nth;
    else
        return false;
    return true;
}
} // namespace

HostOptions ParseHostOptions(const char* commandLine)
{
    HostOptions options;
    std::vector<std::string> words = SplitWords(commandLine);
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        // As the last word, a switch that needs a value fails this test and ends in the final
        // branch as not understood.
        if (words[i] == "--hosted" && i + 1 < words.size())
        {
            options.hosted = true;
            options.outputPath = words[++i];
        }
        else if (words[i] == "--modeless")
        {
            options.modeless = true;
        }
        else if (words[i] == "--scan")
        {
            options.scanAtStart = true;
        }
        else if (words[i] == "--fail" && i + 1 < words.size())
        {
            // The call stands before the && so that the switch is read even after an earlier
            // error, and that error is kept.
            options.valid = ReadFailSwitch(words[++i], options) && options.valid;
        }
        else
        {
            options.valid = false;
        }
    }
    // Without an owner a standalone run is modeless anyway: the word only means something when hosted.
    if (options.modeless && !options.hosted)
        options.valid = false;
    return options;
}
