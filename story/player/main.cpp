// story: plays the opening, or with "/e" the ending, of a chapter.
#include "story/player/StoryProgram.h"

int main(int argc, char** argv) {
    story::StoryProgram program(argc, argv);
    return program.Run();
}
