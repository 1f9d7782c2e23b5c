#include "hostoptions.h"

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
    for (const char* p = line ? line : ""; *p; ++p)
    {
        if (*p == '"')
        {
            quoted = !quoted;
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
} // namespace

HostOptions ParseHostOptions(const char* commandLine)
{
    HostOptions options;
    std::vector<std::string> words = SplitWords(commandLine);
    for (std::size_t i = 0; i < words.size(); ++i)
    {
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
