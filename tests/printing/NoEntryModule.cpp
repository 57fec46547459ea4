// A loadable module that is not the print system: it has no entry of its own.
extern "C" int lr1_not_the_print_system()
{
    return 0;
}
