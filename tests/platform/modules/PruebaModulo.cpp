// A library with plain exported entries, as a driver library has.
extern "C" int Suma(int a, int b)
{
    return a + b;
}

extern "C" int Contador()
{
    static int calls = 0;
    return ++calls;
}
