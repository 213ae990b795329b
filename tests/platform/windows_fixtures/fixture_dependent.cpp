// Calls FixtureValue from another library and adds 1, giving 43.
extern "C" int FixtureValue();

extern "C" int FixtureDependentValue()
{
    return FixtureValue() + 1;
}
